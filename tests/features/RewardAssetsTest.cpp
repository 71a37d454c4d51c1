/*
 * Follows reward assets from configuration JSON through lookup to a saved game and back. Reading
 * checks the values of an asset, and a registry keeps it under its AssetId. A combined reward
 * refers to other assets by id, which ResolveAssets binds for configured rewards and ResolveSaved
 * for loaded ones; binding has to come before Nesteds is called, since that call builds the list
 * and keeps it. Captured log lines are compared whole, so a message too many fails a test as
 * surely as a missing one.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardJson.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// Makes an asset that belongs to no registry yet. The amount is written through Reward(), the
// typed view of the same object that GetInst() hands out.
std::shared_ptr<ConfigRewardGoldFixed> GoldAsset(const char* id, int amount) {
    auto asset = std::make_shared<ConfigRewardGoldFixed>();
    asset->AssetId = id;
    asset->Reward().Amount = amount;
    return asset;
}

// The instance is shared between the asset and its readers, so whoever wants to change a reward on
// its own must clone it first.
TEST(RewardAssetsTest, AnAssetHandsOutItsOwnRewardAndAcceptsOnlyItsClass) {
    const auto asset = GoldAsset("gold", 40);
    EXPECT_EQ(asset->GetInst(), asset->GetInst());
    static_cast<shell::RewardGoldFixed&>(*asset->GetInst()).Amount = 41;
    EXPECT_EQ(asset->Reward().Amount, 41);  // every reader sees the change
    auto clone = asset->GetInst()->Clone();
    // The clone is a separate object: setting it to 1 leaves the asset at 41.
    static_cast<shell::RewardGoldFixed&>(*clone).Amount = 1;
    EXPECT_EQ(asset->Reward().Amount, 41);

    auto replacement = std::make_shared<shell::RewardGoldFixed>();
    asset->SetInst(replacement);
    EXPECT_EQ(asset->GetInst(), replacement);
    // ADD_FAILURE is reached only if SetInst accepts the wrong class; the catch then pins the
    // exact text.
    try {
        asset->SetInst(std::make_shared<shell::RewardMoneyFixed>());
        ADD_FAILURE() << "stored";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot cast RewardMoneyFixed to RewardGoldFixed");
    }
    try {
        // Null is refused like a wrong class and is named as such in the message.
        asset->SetInst(nullptr);
        ADD_FAILURE() << "stored";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot cast null to RewardGoldFixed");
    }
    // Both refused calls left the earlier replacement in place.
    EXPECT_EQ(asset->GetInst(), replacement);
    // The shop supply asset holds a fixed supply reward.
    EXPECT_EQ(ConfigRewardSupplyShop().GetInst()->Type(), shell::ERewardType::SupplyFixed);
}

TEST(RewardAssetsTest, ACombinedRewardResolvesItsAssetsOnceAndLogsMissingEntries) {
    shell::testing::LogCapture log;
    const auto a = GoldAsset("a", 1);
    const auto b = GoldAsset("b", 2);
    shell::RewardCombined combined;
    // Three kinds of entry: an asset without an id, nothing at all, and both. A bound asset is
    // enough by itself; the id is not needed to use it.
    combined._configs = std::vector<shell::ConfigRewardRef>{{"", a}, {}, {"b", b}};
    // Kept as a reference, so that the address can later show whether a second call returns the
    // same list.
    const auto& first = combined.Nesteds();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], a->GetInst());
    // The missing entry keeps its place as null, so the later assets stay at their index and
    // readers must expect null.
    EXPECT_EQ(first[1], nullptr);
    EXPECT_EQ(first[2], b->GetInst());
    EXPECT_EQ(&combined.Nesteds(), &first);  // cached: logged once
    EXPECT_EQ(log.Take(), (Lines{"Error|DM_LOG:: Mixed|_configs[1] is null in RewardCombined"}));

    shell::RewardCombined unconfigured;
    // Without _configs the empty result is not remembered, so each of the two calls logs its own
    // line.
    EXPECT_TRUE(unconfigured.Nesteds().empty());
    EXPECT_TRUE(unconfigured.Nesteds().empty());
    EXPECT_EQ(log.Take(), (Lines{"Error|DM_LOG:: Mixed|_configs is null in RewardCombined",
                                 "Error|DM_LOG:: Mixed|_configs is null in RewardCombined"}));

    // Null is ignored with a warning and the three resolved entries stay.
    combined.SetNesteds(nullptr);
    EXPECT_EQ(combined.Nesteds().size(), 3u);
    EXPECT_EQ(log.Take(), (Lines{"Warning|DM_LOG:: Mixed|Setting Nesteds to null is not allowed, ignoring."}));
    const std::vector<std::shared_ptr<shell::RewardBase>> given{b->GetInst()};
    // A list that is given replaces the resolved one, and _configs is not consulted for it.
    combined.SetNesteds(&given);
    ASSERT_EQ(combined.Nesteds().size(), 1u);
    EXPECT_EQ(combined.Nesteds()[0], b->GetInst());
}

TEST(RewardAssetsTest, ASavedConfiguredRewardComesBackToTheSameAssetsById) {
    shell::testing::LogCapture log;
    RewardAssets assets;
    assets.Add(GoldAsset("gold_a", 1));
    auto combinedAsset = std::make_shared<ConfigRewardCombined>();
    combinedAsset->AssetId = "bundle";
    // These entries hold ids only, and their assets are null until they are resolved. "retired" is
    // in no registry on purpose.
    combinedAsset->Reward()._configs = std::vector<shell::ConfigRewardRef>{{"gold_a", nullptr}, {"retired", nullptr}};
    assets.Add(combinedAsset);
    // Returns the ids it could not bind and leaves the reporting to the caller: the log taken
    // further down holds no line from this call.
    EXPECT_EQ(assets.ResolveAssets(), (std::vector<std::string>{"retired"}));

    // A task keeps a clone of the configured reward; the save holds the ids only.
    shell::ModelsContext models;
    // Has to run first, because Game is dereferenced on the next line.
    models.FixNulls();
    models.Game->Tasks.emplace_back(shell::ModelTask{});
    models.Game->Tasks.back()->Reward = shell::RewardHolder::CopyOf(*combinedAsset->GetInst());
    std::string error;
    // Going through the serializer drops the asset pointers, so the restored reward knows its
    // parts by id alone.
    auto restored = platform::Deserialize<shell::ModelsContext>(platform::Serialize(models), &error);
    ASSERT_NE(restored, nullptr) << error;
    // Must come before Nesteds, which would otherwise find unbound entries.
    EXPECT_EQ(assets.ResolveSaved(*restored->Game), (std::vector<std::string>{"retired"}));
    EXPECT_EQ(log.Take(),
              (Lines{"Error|DM_LOG:: Saves|saved reward: no reward asset \"retired\" in this mode, its entry is dropped"}));

    // An asset the configuration no longer has leaves the list; the rest of the prize stays.
    auto* back = restored->Game->Tasks.back()->Reward.As<shell::RewardCombined>();
    ASSERT_NE(back, nullptr);
    const auto& nesteds = back->Nesteds();
    // One entry, not two: ResolveSaved removes the unknown one, unlike the null that keeps its
    // place in an unresolved list.
    ASSERT_EQ(nesteds.size(), 1u);
    // The same object as in the registry, not a copy of it.
    EXPECT_EQ(nesteds[0], assets.Find("gold_a")->GetInst());
    // With the entry gone, Nesteds has no null left to complain about.
    EXPECT_TRUE(log.Take().empty());
}

// Runs one asset per row through the reader and expects either success or the name of the first
// field out of range.
TEST(RewardAssetsTest, EveryValueIsHeldToTheRangeOfItsKind) {
    struct Case {
        const char* kind;
        const char* fields;
        const char* field;  // nullptr: the values fit
    };
    // Shares of a price must lie in (0, 1], so 1 passes while 0 and 1.5 do not. A left-out value
    // is checked too: without Duration the supply asset is refused. Some checks depend on other
    // fields: the shop supply's Value matters only with IsUse, and the gold ad's denial factors
    // only with UseOfferDeniesRewardK, while the money ad needs them without such a switch.
    const Case cases[] = {
        {"ConfigRewardMoneyAreaProgress", R"({"Progress": 0.25})", nullptr},
        {"ConfigRewardMoneyAreaProgress", R"({"Progress": 1})", nullptr},
        {"ConfigRewardMoneyAreaProgress", R"({"Progress": 0})", "_reward.Progress"},
        {"ConfigRewardMoneyAreaProgress", R"({"Progress": 1.5})", "_reward.Progress"},
        {"ConfigRewardSupplyAd", R"({"Duration": 300, "RewindValue": 0.05})", nullptr},
        {"ConfigRewardSupplyAd", R"({"Duration": 300, "RewindValue": 1800})", "_reward.RewindValue"},
        {"ConfigRewardSupplyAd", R"({"Duration": 300, "RewindValue": 0.5, "RewindValuePerAreaStep": 0.5})",
         "_reward.RewindValuePerAreaStep"},  // the third area would get all of its price and more
        {"ConfigRewardSupplyAd", R"({"Duration": 300, "RewindValue": 0.5, "RewindValuePerAreaStep": -0.25})",
         "_reward.RewindValuePerAreaStep"},
        {"ConfigRewardSupplyAd", R"({"RewindValue": 0.05})", "_reward.Duration"},
        {"ConfigRewardSupplyShop", R"({"Id": 4, "Count": 1, "IsUse": true, "Value": 0.15})", nullptr},
        {"ConfigRewardSupplyShop", R"({"Id": 4, "Count": 1, "IsUse": true, "Value": 3})", "_reward.Value"},
        {"ConfigRewardSupplyShop", R"({"Id": 2, "Count": 1, "IsUse": true, "Value": 0, "Duration": 60})", "_reward.Value"},
        {"ConfigRewardSupplyShop", R"({"Id": 2, "Count": 1, "AddToInventory": true})", nullptr},  // no value used
        {"ConfigRewardMoneyGift", R"({"K": 0.5})", nullptr},
        {"ConfigRewardMoneyGift", R"({"K": 0})", "_reward.K"},
        {"ConfigRewardMoneyAd", R"({"K": 2, "OfferDeniesRewardK0": 1, "OfferDeniesRewardK1": 2})", nullptr},
        {"ConfigRewardMoneyAd", R"({"K": -1, "OfferDeniesRewardK0": 1, "OfferDeniesRewardK1": 2})", "_reward.K"},
        {"ConfigRewardMoneyAd", R"({"K": 2, "OfferDeniesRewardK0": 1})", "_reward.OfferDeniesRewardK1"},
        {"ConfigRewardGoldAd", R"({"K": 1})", nullptr},  // no denial factor asked for
        {"ConfigRewardGoldAd", R"({"K": 1, "UseOfferDeniesRewardK": true, "OfferDeniesRewardK1": 2})",
         "_reward.OfferDeniesRewardK0"},
        {"ConfigRewardGoldGift", R"({"K": 0})", "_reward.K"},
        {"ConfigRewardFireboostFixed", R"({"Mult": 2, "Duration": 60})", nullptr},
        {"ConfigRewardFireboostFixed", R"({"Mult": 0, "Duration": 60})", "_reward.Mult"},
        {"ConfigRewardFireboostAd", R"({"DurationBase": 60, "MultBase": 2})", "_reward.MaxDuration"},
        {"ConfigRewardAdBoostFixed", R"({"Duration": 0})", "_reward.Duration"},
        {"ConfigRewardMoneyFixed", R"({"Amount": -5})", "_reward.Amount"},
        {"ConfigRewardGoldFixed", R"({"Amount": 0})", nullptr},
        {"ConfigRewardSubsFixed", R"({"Amount": -1})", "_reward.Amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.fields);
        const json asset{{"AssetId", "p"}, {"AssetKind", c.kind}, {"_reward", json::parse(c.fields)}};
        // The 3 passed below is the number of areas, which the step per area is judged by: 0.5
        // with a step of 0.5 reaches 1.5 in the third area, and with -0.25 it falls to 0. Both
        // leave (0, 1].
        try {
            (void)RewardAssets::ReadAsset(asset, 3);
            // Only reached when the read succeeded, so a row that names a field fails here.
            EXPECT_EQ(c.field, nullptr) << "read";
        } catch (const RewardAssetFieldError& e) {
            // ASSERT ends the whole test, which also keeps a null field out of the comparison
            // below.
            ASSERT_NE(c.field, nullptr) << e.what();
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

TEST(RewardAssetsTest, AValueOutOfRangeStopsTheConfigInOneLineNamingFileAndField) {
    // "Rewind" fails at its own value, "Prize" inside its second nested asset, while the first
    // nested one is valid.
    const json config = json::parse(R"({
        "Prize": {"AssetId": "prize", "AssetKind": "ConfigRewardCombined", "_reward": {"_configs": [
            {"AssetId": "fine", "AssetKind": "ConfigRewardGoldFixed", "_reward": {"Amount": 3}},
            {"AssetId": "share", "AssetKind": "ConfigRewardMoneyAreaProgress", "_reward": {"Progress": 1800}}]}},
        "Rewind": {"AssetId": "rewind", "AssetKind": "ConfigRewardSupplyAd", "_reward": {"Duration": 1, "RewindValue": 1800}}
    })");
    // The file name is given to the reader because the errors have to begin with it.
    const shell::ConfigJsonReader reader(config, "ConfigPrizes.json");
    RewardAssets assets;
    // Turns a read into its error text; "read" stands for no error and matches neither expected
    // message.
    const auto error = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(error([&] { RewardAssets::ReadAssetField(reader, "Rewind", &assets); }),
              "ConfigPrizes.json: field \"Rewind._reward.RewindValue\": reward asset \"rewind\": 1800 is a share of the "
              "area's price and must lie in (0, 1]");
    // The path goes through the nested list with an index from 0, so the second asset is
    // _configs[1], and the message names the nested asset, not the bundle.
    EXPECT_EQ(error([&] { RewardAssets::ReadAssetTreeField(reader, "Prize", &assets); }),
              "ConfigPrizes.json: field \"Prize._reward._configs[1]._reward.Progress\": reward asset \"share\": 1800 is a "
              "share of the area's price and must lie in (0, 1]");
    // "fine" passed its own check and still must not be registered: nothing of a tree may be added
    // before the whole tree is accepted.
    EXPECT_EQ(assets.Count(), 0u) << "a refused asset joins no registry";
}

TEST(RewardAssetsTest, AModesAssetsShareOneRegistryWithUniqueIds) {
    const json config = json::parse(R"({
        "A": {"AssetId": "gold", "AssetKind": "ConfigRewardGoldFixed", "_reward": {"Amount": 3}},
        "B": {"AssetId": "bundle", "AssetKind": "ConfigRewardCombined", "_reward": {"_configs": [
            {"AssetId": "money", "AssetKind": "ConfigRewardMoneyFixed", "_reward": {"Amount": 3}}]}},
        "C": {"AssetId": "gold", "AssetKind": "ConfigRewardGoldFixed", "_reward": {"Amount": 4}}
    })");
    const shell::ConfigJsonReader reader(config, "ConfigPrizes.json");
    shell::ConfigsContext configs;
    // The registry belongs to the configs context, so asking twice gives the same object and
    // assets of different fields meet in it.
    RewardAssets& assets = RewardAssets::Of(configs);
    EXPECT_EQ(&RewardAssets::Of(configs), &assets);
    const auto a = RewardAssets::ReadAssetField(reader, "A", &assets);
    // Reading the tree registers the nested "money" asset as well as the bundle, which makes both
    // findable by id.
    const auto b = RewardAssets::ReadAssetTreeField(reader, "B", &assets);
    EXPECT_EQ(assets.Find("gold"), a);
    EXPECT_EQ(assets.Find("bundle"), b);
    ASSERT_NE(assets.Find("money"), nullptr);
    // "C" repeats the id of "A". The read fails, and the asset registered first stays the one that
    // is found.
    EXPECT_THROW(RewardAssets::ReadAssetField(reader, "C", &assets), std::runtime_error);
    EXPECT_EQ(assets.Find("gold"), a);
}

TEST(RewardAssetsTest, AssetsAreReadFromJsonWithTheirIdsAndKinds) {
    const auto asset = RewardAssets::ReadAsset(
        json::parse(R"({"AssetId": "shop_rewind", "AssetKind": "ConfigRewardSupplyShop",
                        "_reward": {"Id": 4, "Count": 2, "AddToInventory": true}})"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->AssetId, "shop_rewind");
    // GetInst gives the base class; the cast shows that the shop asset really carries a fixed
    // supply reward.
    const auto* supply = dynamic_cast<const shell::RewardSupplyFixed*>(asset->GetInst().get());
    ASSERT_NE(supply, nullptr);
    // The number 4 in the JSON is read as the enum value Rewind0.
    EXPECT_EQ(supply->Id, shell::ESupplyId::Rewind0);
    EXPECT_EQ(supply->Count, 2);
    EXPECT_TRUE(supply->AddToInventory);

    // A reward without values may leave out _reward altogether.
    const auto empty = RewardAssets::ReadAsset(json::parse(R"({"AssetId": "p", "AssetKind": "ConfigRewardNoAds"})"));
    EXPECT_EQ(empty->GetInst()->Type(), shell::ERewardType::NoAds);

    struct Case {
        const char* text;
        const char* message;
    };
    // One row for each way the frame of an asset can be wrong: no id, an unknown kind, an id that
    // names nothing, and a _reward that is no object.
    const Case cases[] = {
        {R"({"AssetKind": "ConfigRewardGoldFixed"})", "needs the text AssetId"},
        {R"({"AssetId": "x", "AssetKind": "ConfigRewardGoldPiggy"})", "unknown asset kind \"ConfigRewardGoldPiggy\""},
        {R"({"AssetId": "x", "AssetKind": "ConfigRewardStuff", "_reward": {"Id": 40}})", "RewardStuff.Id 40 names no"},
        {R"({"AssetId": "x", "AssetKind": "ConfigRewardGoldFixed", "_reward": 3})", "_reward must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)RewardAssets::ReadAsset(json::parse(c.text));
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            // Only a fragment is looked for, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    RewardAssets assets;
    assets.Add(GoldAsset("same", 1));
    // Add itself throws invalid_argument, which is no runtime_error; reading a repeated id through
    // a field gives runtime_error, so callers catch different types on the two paths.
    EXPECT_THROW(assets.Add(GoldAsset("same", 2)), std::invalid_argument);
    // An empty id is refused as well, since nothing could refer to the asset by it.
    EXPECT_THROW(assets.Add(GoldAsset("", 2)), std::invalid_argument);
    // An unknown id gives null instead of throwing, so the result needs a check before use.
    EXPECT_EQ(assets.Find("none"), nullptr);
}

}  // namespace
}  // namespace tapcast::features
