/*
 * Reads the shipped JSON configs for upgrades, subscribers and donates from disk and checks them
 * in two ways. The shipped files must load and satisfy balance rules, such as rising prices and
 * stages without gaps. Then single faults are put into copies of the same files, and the FromJson
 * readers must refuse each with a message naming the file and the field. The area count is read
 * from ConfigArea.json first, because the subscriber and donate readers take it as an argument.
 * Since the faults edit shipped data by index, changing the layout of those files can break the
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardJson.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {
namespace {

using nlohmann::json;
using shell::EUpgradeId;

// Looks under TAPCAST_SOURCE_DIR, or under the working directory when that is not set. A missing
// file is recorded with EXPECT, as ASSERT needs a function returning void, and the parse still
// runs. With exceptions turned off, bad text yields a discarded value and not a parse error.
json ReadShipped(const std::string& name) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return json::parse(in, nullptr, false);
}

// Number of areas, which the per-area tables of the other configs are measured against.
int ShippedAreas() { return ConfigArea::FromJson(ReadShipped("ConfigArea.json"), "ConfigArea.json")->Count; }

// One way to spoil a valid config, and the text the refusal must contain.
struct Fault {
    const char* name;
    std::function<void(json&)> change;
    const char* field;  // the path the message must name
};

// Each change of the shipped file must be refused with a line naming the file and the field.
void ExpectRefused(const json& shipped, const char* file, const std::function<void(const json&)>& read,
                   std::initializer_list<Fault> faults) {
    // One accepted or badly worded fault is reported under its name, and the loop goes on to the
    // next.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // A fresh copy for each fault, so that an earlier change cannot be the reason a later one
        // is refused.
        json changed = shipped;
        f.change(changed);
        try {
            read(changed);
            // Reached only when the reader did not throw. The handler takes std::runtime_error
            // alone; an exception of the JSON library has another base and would leave the loop,
            // ending the test as failed.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file), std::string::npos) << what;
            // A substring match, so a short name such as "Piggy" is also met by a longer path
            // containing it. Faults that must pin the exact place give the full path with its
            // indices.
            EXPECT_NE(what.find(f.field), std::string::npos) << what;
        }
    }
}

TEST(ShippedEconomyConfigsTest, UpgradesAreSixteenInIdOrderAndNeutralBeforeTheFirstLevel) {
    const auto config = ConfigUpgrades::FromJson(ReadShipped("ConfigUpgrades.json"), "ConfigUpgrades.json");
    // Stops here on a wrong count, before the loop looks up an entry for each id.
    ASSERT_EQ(config->Count(), 16);
    for (const auto& entry : plix::EnumEntries<EUpgradeId>()) {
        SCOPED_TRACE(entry.name);
        const ConfigUpgrade& u = config->Get(entry.value);
        // Additions to the fireboost start at 0; every other value is a factor starting at 1.
        const bool isAddition = entry.value == EUpgradeId::FireboostDuration || entry.value == EUpgradeId::FireboostMult;
        // Level 0 must give the neutral value exactly, so a new game plays as if there were no
        // upgrades.
        EXPECT_EQ(UpgradesService::ValueAt(u, 0), isAddition ? 0.f : 1.f);
        EXPECT_GT(u.LvlsCount, 0);
        // Starting from 0 makes the first comparison also demand a price above zero.
        int previous = 0;
        // The price at lvl buys level lvl + 1, so the last one paid is at LvlsCount - 1.
        for (int lvl = 0; lvl < u.LvlsCount; ++lvl) {
            const int cost = UpgradesService::CostAt(u, lvl);
            EXPECT_GT(cost, previous) << lvl;  // every level costs gold, and more than the one before
            previous = cost;
        }
        // The equipment price factor only falls, and never to nothing.
        if (entry.value == EUpgradeId::StuffsCost) {
            // The value is read at LvlsCount, one past the last priced level, because that is
            // where a fully bought upgrade stands. At 0.3 or below the equipment would be judged
            // too cheap.
            EXPECT_LT(UpgradesService::ValueAt(u, u.LvlsCount), 1.f);
            EXPECT_GT(UpgradesService::ValueAt(u, u.LvlsCount), 0.3f);
        }
    }
}

// The stage screen shows the reward's money and offers a video that multiplies it: the reward
// is one money kind, which the video's multiplier reaches (a combined reward's parts it never
// reaches).
TEST(ShippedEconomyConfigsTest, SubscriberStagesPayMoneyTheVideoMultipliesAndCoverEveryArea) {
    const auto config = ConfigSubs::FromJson(ReadShipped("ConfigSubs.json"), "ConfigSubs.json", ShippedAreas());
    EXPECT_EQ(config->OfflineGenByArea.size(), 9u);
    // Starts at the second stage, since each is compared with the one before it. Equal borders
    // rule out overlaps as well as gaps.
    for (std::size_t i = 1; i < config->Stages.size(); ++i)
        EXPECT_EQ(config->Stages[i].StartCount, config->Stages[i - 1].EndCount) << i;  // no gap in the table
    // The kind is read through this pointer next, so a missing reward has to end the test here.
    ASSERT_NE(config->Reward(), nullptr);
    const shell::ERewardType kind = config->Reward()->Type();
    EXPECT_TRUE(kind == shell::ERewardType::MoneyGift || kind == shell::ERewardType::MoneyAd ||
                kind == shell::ERewardType::MoneyAreaProgress)
        << shell::RewardKindName(kind);
    EXPECT_TRUE(config->IsActiveRvMultiplierSubsReward);
    // A multiplier of 1 would pay the same with the video as without it.
    EXPECT_GT(config->RvMultiForSubsReward, 1);
}

TEST(ShippedEconomyConfigsTest, ThePiggyBankFitsEveryArea) {
    const auto config = ConfigDonates::FromJson(ReadShipped("ConfigDonates.json"), "ConfigDonates.json", ShippedAreas());
    EXPECT_GE(config->Piggy.PurchsBetweenFill, 1);
    // The base amount must fit under the base maximum.
    EXPECT_LE(config->Piggy.GoldBase, config->Piggy.GoldMaxBase);
}

// The list is indexed by id, so its length and its order are both refused when wrong. Erasing
// entry 15 leaves fifteen; appending a copy of entry 0 makes seventeen, and the message names the
// list. After the swap of entries 0 and 1 the first mismatch is at index 0, hence "_all[0].Id".
// The remaining faults each break one field, and the message must give the index of the entry it
// sits in.
TEST(EconomyConfigsJsonTest, UpgradesRefuseWhatTheCachesCannotIndex) {
    ExpectRefused(ReadShipped("ConfigUpgrades.json"), "ConfigUpgrades.json",
                  [](const json& j) { ConfigUpgrades::FromJson(j, "ConfigUpgrades.json"); },
                  {
                      {"fifteen entries", [](json& j) { j["_all"].erase(15); }, "_all"},
                      {"seventeen entries", [](json& j) { j["_all"].push_back(j["_all"][0]); }, "_all"},
                      {"two swapped", [](json& j) { std::swap(j["_all"][0], j["_all"][1]); }, "_all[0].Id"},
                      {"a battery of nothing", [](json& j) { j["_all"][8]["ValueBase"] = 0; }, "_all[8].ValueBase"},
                      {"a negative level count", [](json& j) { j["_all"][3]["LvlsCount"] = -1; }, "_all[3].LvlsCount"},
                      {"a text price", [](json& j) { j["_all"][2]["CostDelta"] = "5"; }, "_all[2].CostDelta"},
                      {"no value step", [](json& j) { j["_all"][4].erase("ValueDelta"); }, "_all[4].ValueDelta"},
                      // The shown percent is a fraction: 10 would read "1000 %" a level.
                      {"a percent for a fraction", [](json& j) { j["_all"][0]["VisualPercentDeltaPerLvl"] = 10; },
                       "_all[0].VisualPercentDeltaPerLvl"},
                      {"below -1", [](json& j) { j["_all"][14]["VisualPercentDeltaPerLvl"] = -1.5; },
                       "_all[14].VisualPercentDeltaPerLvl"},
                  });
}

// The upgrades tab writes the per-level percent as "P0": the shipped values are the fractions
// of each upgrade's step.
TEST(ShippedEconomyConfigsTest, TheShownPercentOfEachUpgradeIsAFractionOfItsStep) {
    const auto config = ConfigUpgrades::FromJson(ReadShipped("ConfigUpgrades.json"), "ConfigUpgrades.json");
    // A fraction of 0.1 is shown as 10 percent. StuffsCost is negative because its step lowers a
    // price.
    const std::pair<EUpgradeId, float> cases[] = {{EUpgradeId::PassiveIncome0, 0.1f}, {EUpgradeId::PassiveIncome1, 0.25f},
                                                  {EUpgradeId::StuffsCost, -0.05f}, {EUpgradeId::PiggyMax, 0.2f}};
    for (const auto& [id, fraction] : cases) EXPECT_FLOAT_EQ(config->Get(id).VisualPercentDeltaPerLvl, fraction);
}

// A stage reward of two assets written in place.
json Bundle() {
    // Valid as it stands: both parts are written out inside "_configs", each with its own id.
    // Tests put it in place of the shipped stage reward and then damage one thing.
    return json::parse(R"({"AssetId": "Bundle", "AssetKind": "ConfigRewardCombined", "_reward": {"_configs": [
        {"AssetId": "BundleMoney", "AssetKind": "ConfigRewardMoneyGift", "_reward": {"K": 0.1}},
        {"AssetId": "BundleGold", "AssetKind": "ConfigRewardGoldFixed", "_reward": {"Amount": 10}}]}})");
}

// Covers timing, the stage table, the final range, offline segments and the nested reward. The
// upside-down final range sets the maximum to 1 and relies on the shipped minimum being larger.
// Reward faults expect a path that goes down through the nesting, except where the message must
// name the asset or say it is defined twice.
TEST(EconomyConfigsJsonTest, SubscribersRefuseStagesTheRulesCannotRun) {
    const int areas = ShippedAreas();
    ExpectRefused(ReadShipped("ConfigSubs.json"), "ConfigSubs.json",
                  [areas](const json& j) { ConfigSubs::FromJson(j, "ConfigSubs.json", areas); },
                  {
                      {"no tick period", [](json& j) { j["SecsBetweenTicks"] = 0; }, "SecsBetweenTicks"},
                      {"no stage", [](json& j) { j["Stages"] = json::array(); }, "Stages"},
                      {"a stage ending at its start", [](json& j) { j["Stages"][2]["EndCount"] = j["Stages"][2]["StartCount"]; },
                       "Stages[2].EndCount"},
                      {"final stages of no width", [](json& j) { j["FinalStagesCount"] = 0; }, "FinalStagesCount"},
                      {"a final range upside down", [](json& j) { j["DeltaPerTickInFinalStageMax"] = 1; },
                       "DeltaPerTickInFinalStageMax"},
                      {"an area without offline segments", [](json& j) { j["OfflineGenByArea"].erase(0); },
                       "OfflineGenByArea"},
                      {"a negative segment", [](json& j) { j["OfflineGenByArea"][1]["OfflineGenPairs"][0]["TillSecs"] = -1; },
                       "OfflineGenByArea[1].OfflineGenPairs[0].TillSecs"},
                      {"a video multiplier of 0", [](json& j) { j["RvMultiForSubsReward"] = 0; }, "RvMultiForSubsReward"},
                      {"no stage reward", [](json& j) { j.erase("_reward"); }, "_reward"},
                      {"a stage reward of an unknown kind", [](json& j) { j["_reward"]["AssetKind"] = "ConfigRewardNothing"; },
                       "_reward"},
                      {"a stage reward worth nothing", [](json& j) { j["_reward"]["_reward"]["K"] = 0; }, "_reward._reward.K"},
                      {"an asset id used twice",
                       [](json& j) {
                           j["_reward"] = Bundle();
                           // Taken by reference, so that the edit below reaches j and not a copy
                           // of the list.
                           auto& list = j["_reward"]["_reward"]["_configs"];
                           // Both parts now carry the id "BundleMoney".
                           list[1]["AssetId"] = list[0]["AssetId"];
                       },
                       "defined twice"},
                      {"a list naming an asset it does not hold",
                       [](json& j) {
                           j["_reward"] = Bundle();
                           // A plain string in the list refers to an asset by id. It replaces the
                           // money part, and no asset in the bundle is called "Elsewhere".
                           j["_reward"]["_reward"]["_configs"][0] = "Elsewhere";
                       },
                       "Elsewhere"},
                      {"a part out of its range",
                       [](json& j) {
                           j["_reward"] = Bundle();
                           // The first "_reward" in the expected path is the config's field, the
                           // second is the bundle's own, and the last belongs to the gold part at
                           // index 1.
                           j["_reward"]["_reward"]["_configs"][1]["_reward"]["Amount"] = -10;
                       },
                       "_reward._reward._configs[1]._reward.Amount"},
                  });
}

// Erasing one fill table leaves one fewer than the areas passed in, which the reader must notice.
// The text "yes" must be refused for a flag and not be taken as true.
TEST(EconomyConfigsJsonTest, ThePiggyBankRefusesFillsThatCannotWork) {
    const int areas = ShippedAreas();
    ExpectRefused(ReadShipped("ConfigDonates.json"), "ConfigDonates.json",
                  [areas](const json& j) { ConfigDonates::FromJson(j, "ConfigDonates.json", areas); },
                  {
                      {"no fill period", [](json& j) { j["Piggy"]["PurchsBetweenFill"] = 0; }, "PurchsBetweenFill"},
                      {"no bonus factor", [](json& j) { j["Piggy"]["GoldMultsByNumber"] = json::array(); }, "GoldMultsByNumber"},
                      {"an area short", [](json& j) { j["Piggy"]["FillGoldsAndChancesByArea"].erase(0); },
                       "FillGoldsAndChancesByArea"},
                      {"negative gold",
                       [](json& j) { j["Piggy"]["FillGoldsAndChancesByArea"][2]["GoldAndChancePairs"][0]["Gold"] = -3; },
                       "Piggy.FillGoldsAndChancesByArea[2].GoldAndChancePairs[0].Gold"},
                      {"no piggy", [](json& j) { j.erase("Piggy"); }, "Piggy"},
                      {"a text flag", [](json& j) { j["UseNoAdsFull"] = "yes"; }, "UseNoAdsFull"},
                      {"a negative scale", [](json& j) { j["GoldKPerArea"] = -1; }, "GoldKPerArea"},
                  });
}

TEST(EconomyConfigsJsonTest, TheTicketPacksReadInShopOrderAndRefuseWhatCannotBeSold) {
    const int areas = ShippedAreas();
    const auto config = ConfigDonates::FromJson(ReadShipped("ConfigDonates.json"), "ConfigDonates.json", areas);
    // The loop below indexes four packs, so a shorter list must stop the test first.
    ASSERT_EQ(config->GetShopAdSkipTickets().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const ConfigAdSkipTicket& pack = config->GetShopAdSkipTickets()[i];
        // The id's numeric value is its position in the shop, so reordering the packs in the file
        // fails here.
        EXPECT_EQ(static_cast<std::size_t>(pack.AdSkipTicketId.Val()), i) << "the pack at position i carries id i";
        EXPECT_GT(pack.Cost, 0);
        EXPECT_GT(pack.Reward->TicketCount, 0);
    }
    // These faults expect the quoted path, mostly with the reason after it. The quotes make the
    // match cover the whole path, and the reason shows which rule refused the pack. A discount is
    // a fraction of the price, so 1 would take all of it off and has to stay out of range.
    ExpectRefused(ReadShipped("ConfigDonates.json"), "ConfigDonates.json",
                  [areas](const json& j) { ConfigDonates::FromJson(j, "ConfigDonates.json", areas); },
                  {
                      {"an unknown pack id", [](json& j) { j["_shopAdSkipTickets"][1]["AdSkipTicketId"] = "AdSkipTicket_9"; },
                       "\"_shopAdSkipTickets[1].AdSkipTicketId\""},
                      {"a free pack", [](json& j) { j["_shopAdSkipTickets"][0]["Cost"] = 0; },
                       "\"_shopAdSkipTickets[0].Cost\": must be positive"},
                      {"a negative cost", [](json& j) { j["_shopAdSkipTickets"][2]["Cost"] = -5; },
                       "\"_shopAdSkipTickets[2].Cost\": must be positive"},
                      {"a pack of no tickets", [](json& j) { j["_shopAdSkipTickets"][3]["Reward"]["TicketCount"] = 0; },
                       "\"_shopAdSkipTickets[3].Reward.TicketCount\": must be positive"},
                      {"a whole discount", [](json& j) { j["_shopAdSkipTickets"][3]["Discount"] = 1; },
                       "\"_shopAdSkipTickets[3].Discount\": must be below 1"},
                      {"no packs field", [](json& j) { j.erase("_shopAdSkipTickets"); }, "\"_shopAdSkipTickets\": missing"},
                  });
}

}  // namespace
}  // namespace tapcast::features
