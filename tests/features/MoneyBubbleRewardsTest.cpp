// The pieces of the money bubbles and the reward items that need no running game: the
// weighted pick of the golden choice, the refusals of the bubble config, and the icon items
// of each reward kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money-bubble/Systems/UiMoneyBubbleSystem.h"
#include "features/money-bubble/Systems/WeightedPick.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "tests/features/ConfigJsonTestSupport.h"
#include "tests/features/RewardsEconomyWorld.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features {
namespace {

using shell::ESimpleRewardItemType;

// The smallest entry the pick functions can work on: they read Weight, while Id lets a test tell
// entries of equal weight apart.
struct Weighted {
    int Weight;
    int Id;
};

// The result points into entries, so the vector passed in must outlive the list and must not be
// resized meanwhile. The tests therefore pass named vectors, not temporaries.
std::vector<const Weighted*> Pointers(const std::vector<Weighted>& entries) {
    std::vector<const Weighted*> list;
    for (const Weighted& e : entries) list.push_back(&e);
    return list;
}

TEST(MoneyBubbleWeightedPickTest, DrawsFromZeroToTheSumPickByRunningWeightAndTheSumFallsBackToTheFirst) {
    // Sorted 1, 1, 2 (sum 4): draws 0 to 4 give the first, second, third, third and first.
    const std::vector<Weighted> entries = {{2, 3}, {1, 1}, {1, 2}};
    std::vector<const Weighted*> list = Pointers(entries);
    // Only the pointers are reordered; the const entries keep their configured order.
    weighted_pick::SortByWeight(list);
    ASSERT_EQ(weighted_pick::WeightSum(list), 4);
    std::vector<int> picked;
    // The running weights are 1, 2 and 4, and the first one above the draw wins: 0 is below 1, 1
    // is below 2, and 2 and 3 are below 4. A draw of 4 is below none of them, which is why it ends
    // at the fallback.
    for (int draw = 0; draw <= 4; ++draw) picked.push_back(weighted_pick::PickByWeight(list, draw)->Id);
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 3, 1}));

    // All weights 0: the only draw is 0, and the first entry is chosen.
    const std::vector<Weighted> zeros = {{0, 7}, {0, 8}};
    std::vector<const Weighted*> zeroList = Pointers(zeros);
    weighted_pick::SortByWeight(zeroList);
    // With a sum of 0 no running weight is above the draw, so this takes the same fallback as a
    // draw equal to the sum.
    EXPECT_EQ(weighted_pick::PickByWeight(zeroList, 0)->Id, 7);
    // An empty list has no first entry to fall back to and gives null, so a caller must check
    // before it dereferences the pick.
    EXPECT_EQ(weighted_pick::PickByWeight(std::vector<const Weighted*>{}, 0), nullptr);
}

// The sort has to be stable, because an entry's place decides which draws reach it. Weight 1 gives
// ids 2 and 4, weight 2 gives 5 and weight 3 gives 1 and 3, each group in its configured order.
TEST(MoneyBubbleWeightedPickTest, EqualWeightsKeepTheirConfiguredOrder) {
    const std::vector<Weighted> entries = {{3, 1}, {1, 2}, {3, 3}, {1, 4}, {2, 5}};
    std::vector<const Weighted*> list = Pointers(entries);
    weighted_pick::SortByWeight(list);
    std::vector<int> order;
    for (const Weighted* e : list) order.push_back(e->Id);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 1, 3}));
}

// Wraps reward fields in the asset form the config expects: AssetId is the key for later lookup,
// AssetKind names the reward class, and _reward carries that class's own fields.
nlohmann::json Asset(const char* id, const char* kind, nlohmann::json reward) {
    return {{"AssetId", id}, {"AssetKind", kind}, {"_reward", std::move(reward)}};
}

// The valid base that the refusal tests spoil in one place at a time. Each call builds a new
// object, so a change made for one case cannot leak into the next. Its two groups have different
// types, which is what makes a memory size of 1 acceptable.
nlohmann::json ValidBubbleConfig() {
    // In these nested braces a list of pairs that start with a string becomes a JSON object, and
    // other lists become arrays. The additional pair of braces around a group or a reward entry
    // therefore makes an array of objects, and {2, 3} stays an array of numbers.
    return {{"IntervalSecs", 40},
            {"DurationSecs", 8},
            {"MoneyRewardK", 1},
            {"RewardKPerArea", 1.2},
            {"GoldChance", 0.1},
            {"GoldByArea", {2, 3}},
            {"IsGoldenBubbleEnabled", true},
            {"GoldenBubbleSpawnProbability", 0.3},
            {"GoldenBubbleSpawnInterval", 120},
            {"GoldenBubbleSpawnForcedViewInterval", 300},
            {"GoldenBubbleRewardsMemorySize", 1},
            {"GoldenBubbleRewardSelection",
             {{{"RewardType", "Money"},
               {"Weight", 2},
               {"Rewards", {{{"Weight", 1}, {"Reward", Asset("gb_money", "ConfigRewardMoneyGift", {{"K", 3}})}}}}},
              {{"RewardType", "Gold"},
               {"Weight", 1},
               {"Rewards", {{{"Weight", 1}, {"Reward", Asset("gb_gold", "ConfigRewardGoldFixed", {{"Amount", 5}})}}}}}}}};
}

TEST(ConfigMoneyBubbleJsonTest, ReadsTheGroupsAsRewardAssets) {
    RewardAssets assets;
    const auto c = ConfigMoneyBubble::FromJson(ValidBubbleConfig(), "ConfigMoneyBubble.json", &assets);
    ASSERT_EQ(c->GoldenBubbleRewardSelection.size(), 2u);
    EXPECT_EQ(c->GoldenBubbleRewardSelection[1].RewardType, EGoldenBubbleRewardType::Gold);
    // The group's reward is the one that assets gives back under its AssetId, so config and lookup
    // agree on it.
    EXPECT_EQ(c->GoldenBubbleRewardSelection[0].Rewards.front().Reward, assets.Find("gb_money"));
    // One asset for each Asset() entry in the base config: gb_money and gb_gold.
    EXPECT_EQ(assets.Count(), 2u);
    EXPECT_FLOAT_EQ(c->RewardKPerArea, 1.2f);
}

TEST(ConfigMoneyBubbleJsonTest, RefusesWhatTheCycleOrTheGoldenChoiceCannotWorkWith) {
    // The assets argument is left out here, so the checks must work without a place to register
    // rewards.
    const auto load = [](const nlohmann::json& j) { ConfigMoneyBubble::FromJson(j, "ConfigMoneyBubble.json"); };
    // Each row replaces one top-level field and names the text the error must contain. The memory
    // size must stay below the number of distinct group types: the base has two, Money and Gold,
    // so 1 passes, while 2 could exclude both and leave nothing to choose.
    test::ExpectFaults(ValidBubbleConfig(),
                       {{"IntervalSecs", 0, "field \"IntervalSecs\""},
                        {"DurationSecs", -1, "field \"DurationSecs\""},
                        {"GoldChance", 1.5, "field \"GoldChance\""},
                        {"GoldenBubbleSpawnProbability", -0.1, "field \"GoldenBubbleSpawnProbability\""},
                        {"GoldByArea", nlohmann::json::array(), "field \"GoldByArea\""},
                        {"GoldenBubbleRewardSelection", nlohmann::json::array(), "field \"GoldenBubbleRewardSelection\""},
                        {"GoldenBubbleRewardsMemorySize", 2, "field \"GoldenBubbleRewardsMemorySize\""}},
                       "ConfigMoneyBubble.json", load);

    // A fault below the top level: the JSON pointer says where to put the bad value, and expected
    // is the part of the error that must name that same place.
    struct Nested {
        const char* name;
        nlohmann::json::json_pointer at;
        nlohmann::json value;
        const char* expected;
    };
    // The indices count from 0 in both notations, so /GoldenBubbleRewardSelection/1/Rewards must
    // be reported as GoldenBubbleRewardSelection[1].Rewards. This lets whoever edits the config
    // find the faulty entry among similar ones.
    const Nested cases[] = {
        {"a group without rewards", nlohmann::json::json_pointer("/GoldenBubbleRewardSelection/1/Rewards"),
         nlohmann::json::array(), "field \"GoldenBubbleRewardSelection[1].Rewards\""},
        {"a negative group weight", nlohmann::json::json_pointer("/GoldenBubbleRewardSelection/0/Weight"), -1,
         "field \"GoldenBubbleRewardSelection[0].Weight\""},
        {"a negative item weight", nlohmann::json::json_pointer("/GoldenBubbleRewardSelection/0/Rewards/0/Weight"), -2,
         "field \"GoldenBubbleRewardSelection[0].Rewards[0].Weight\""},
        {"a combined reward", nlohmann::json::json_pointer("/GoldenBubbleRewardSelection/0/Rewards/0/Reward"),
         Asset("gb_combined", "ConfigRewardCombined", {{"_configs", nlohmann::json::array()}}),
         "field \"GoldenBubbleRewardSelection[0].Rewards[0].Reward\": a golden reward"},
        {"an unknown group type", nlohmann::json::json_pointer("/GoldenBubbleRewardSelection/0/RewardType"), "Diamonds",
         "field \"GoldenBubbleRewardSelection[0].RewardType\""},
    };
    for (const Nested& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json j = ValidBubbleConfig();
        // Assigning through the pointer replaces the value already there and leaves the rest of
        // the config valid, so the error can come from this one change.
        j[c.at] = c.value;
        const std::string error = test::ErrorOf([&] { load(j); });
        EXPECT_NE(error.find("ConfigMoneyBubble.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // Two groups of one type leave one distinct type: a memory of 1 would exclude it.
    nlohmann::json oneType = ValidBubbleConfig();
    // The number of groups stays at two, so this tells a check on distinct types from a check on
    // the length of the list.
    oneType["GoldenBubbleRewardSelection"][1]["RewardType"] = "Money";
    EXPECT_NE(test::ErrorOf([&] { load(oneType); }).find("GoldenBubbleRewardsMemorySize"), std::string::npos);
}

// Runs the real config through the same reader, so an edit that breaks one of its rules fails
// here. The group count is fixed as well and has to be changed together with the config.
TEST(ConfigMoneyBubbleJsonTest, TheShippedConfigReads) {
    RewardAssets assets;
    const auto c = ConfigMoneyBubble::FromJson(test::ReadShippedConfig("ConfigMoneyBubble.json"), "ConfigMoneyBubble.json",
                                               &assets, 9);
    EXPECT_TRUE(c->IsGoldenBubbleEnabled);
    EXPECT_EQ(c->GoldenBubbleRewardSelection.size(), 9u);
}

// Every kind's item, with the edge cases of the texts; the kinds without an item form (and the
// ad supply, whose supply is drawn only when it is made fixed) log once and give an empty
// money item.
TEST(SimpleRewardItemsTest, EachKindGivesItsIconAndText) {
    test::EconomyWorld world;
    world.Start();
    RewardsService& rewards = world.Rewards();
    // Capturing begins after the world has started, so lines logged during the start do not enter
    // the counts below.
    shell::testing::LogCapture log;

    auto money = std::make_shared<shell::RewardMoneyFixed>();
    money->Amount = 1234;
    auto coffee = std::make_shared<shell::RewardSupplyFixed>();
    coffee->Id = shell::ESupplyId::TapIncomeBoost;
    coffee->Count = 3;
    coffee->AddToInventory = true;
    auto mic = std::make_shared<shell::RewardStuff>();
    mic->Id = shell::EStuffSpecialOfferId::Microphone;
    mic->Count = 2;
    // 999 and 1000 stand on either side of the point where gold changes from plain digits to the
    // short form.
    auto gold999 = std::make_shared<shell::RewardGoldFixed>();
    gold999->Amount = 999;
    auto gold1000 = std::make_shared<shell::RewardGoldFixed>();
    gold1000->Amount = 1000;
    auto fireboost = std::make_shared<shell::RewardFireboostFixed>();
    fireboost->Mult = 1.5f;
    fireboost->Duration = 60;
    auto subs = std::make_shared<shell::RewardSubsFixed>();
    subs->Amount = 2500;
    auto tickets = std::make_shared<shell::RewardAdSkipTicketFixed>();
    tickets->TicketCount = 4;
    auto noAds = std::make_shared<shell::RewardNoAds>();
    auto noAdsFull = std::make_shared<shell::RewardNoAdsFull>();
    auto boost = std::make_shared<shell::RewardAdBoostFixed>();
    auto adSupply = std::make_shared<shell::RewardSupplyAd>();

    // One reward with the item it must become and the number of log lines the conversion may
    // write.
    struct Case {
        const char* name;
        std::shared_ptr<shell::RewardBase> reward;
        SimpleRewardItem item;
        int errors;
    };
    // An amount is shortened to one decimal, so 1234 reads "1.2K". The fireboost text joins Mult
    // and Duration with a line break, and the two no-ads kinds have no amount to show, so their
    // text is empty.
    const Case cases[] = {
        {"money", money, {ESimpleRewardItemType::Money, "1.2K"}, 0},
        {"a supply by its booster", coffee, {ESimpleRewardItemType::Booster_Coffee, "3"}, 0},
        {"an item by its name", mic, {ESimpleRewardItemType::Microphone, "2"}, 0},
        {"gold of 999 in digits", gold999, {ESimpleRewardItemType::Gold, "999"}, 0},
        {"gold of 1000 as an idle number", gold1000, {ESimpleRewardItemType::Gold, "1K"}, 0},
        {"a fireboost on two lines", fireboost, {ESimpleRewardItemType::Fireboost, "X 1.5\n60 sec"}, 0},
        {"subscribers", subs, {ESimpleRewardItemType::Subs, "2.5K"}, 0},
        {"tickets", tickets, {ESimpleRewardItemType::AdSkipTicket, "4"}, 0},
        {"no ads", noAds, {ESimpleRewardItemType::NoAds, ""}, 0},
        {"no ads full", noAdsFull, {ESimpleRewardItemType::NoAdsFull, ""}, 0},
        {"an ad boost has no item", boost, {ESimpleRewardItemType::Money, ""}, 1},
        {"an ad supply is not known yet", adSupply, {ESimpleRewardItemType::Money, ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItem(rewards, c.reward.get()), c.item);
        // Take drains the log, so each case sees just the lines of its own conversion.
        const std::vector<std::string> lines = log.Take();
        // This has to be an ASSERT: front() below is valid only when the list really holds the
        // expected line.
        ASSERT_EQ(static_cast<int>(lines.size()), c.errors);
        if (c.errors > 0) {
            // rfind with position 0 can match at the start alone, which makes it a prefix test.
            EXPECT_EQ(lines.front().rfind("Error|DM_LOG:: Mixed|Exception: ", 0), 0u) << lines.front();
        }
    }
    // ToString joins the kind's name and the text with a dash, and the dash stays when the text is
    // empty.
    EXPECT_EQ(SimpleRewardItem({ESimpleRewardItemType::NoAds, ""}).ToString(), "NoAds-");
    EXPECT_EQ(SimpleRewardItem({ESimpleRewardItemType::Gold, "5"}).ToString(), "Gold-5");

    // A combined reward: one item per direct part, a nested combined one the default item.
    auto inner = std::make_shared<shell::RewardCombined>(std::vector<std::shared_ptr<shell::RewardBase>>{money});
    shell::RewardCombined combined(std::vector<std::shared_ptr<shell::RewardBase>>{money, coffee, mic, inner});
    const auto items = SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(rewards, &combined);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(*items, (std::vector<SimpleRewardItem>{{ESimpleRewardItemType::Money, "1.2K"},
                                                     {ESimpleRewardItemType::Booster_Coffee, "3"},
                                                     {ESimpleRewardItemType::Microphone, "2"},
                                                     {ESimpleRewardItemType::Money, ""}}));
    const std::vector<std::string> lines = log.Take();
    // Three parts convert silently, so the single line belongs to the nested reward.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("Exception: Unknown reward type: Combined"), std::string::npos) << lines.front();
    // A null reward gives no value at all, which a caller must tell apart from a list without
    // items, as in the empty input below.
    EXPECT_FALSE(SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(rewards, nullptr).has_value());
    // A reward that is not combined comes back as a list of one, so callers can treat both forms
    // alike.
    EXPECT_EQ(SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(rewards, gold999.get())->size(), 1u);
    EXPECT_TRUE(SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItems(rewards, {}).empty());
    EXPECT_EQ(SimpleRewardHelper::ConvertRewardBaseToSimpleRewardItems(rewards, {gold999, noAds}),
              (std::vector<SimpleRewardItem>{{ESimpleRewardItemType::Gold, "999"}, {ESimpleRewardItemType::NoAds, ""}}));
}

TEST(SimpleRewardItemsTest, KindsOfSuppliesAndItemsOutsideTheirListsLogAndGiveMoney) {
    shell::testing::LogCapture log;
    // The enum type of the argument selects the overload: supplies go to their booster kind,
    // special-offer items to the kind of the same name.
    EXPECT_EQ(SimpleRewardHelper::GetSpecialItemRewardType(shell::ESupplyId::Rewind2),
              ESimpleRewardItemType::Booster_LargeTimeLeap);
    EXPECT_EQ(SimpleRewardHelper::GetSpecialItemRewardType(shell::EStuffSpecialOfferId::House), ESimpleRewardItemType::House);
    EXPECT_EQ(SimpleRewardHelper::GetSpecialItemRewardType(shell::EStuffSpecialOfferId::Emotionality),
              ESimpleRewardItemType::Emotionality);
    // Known values log nothing, and the call leaves an empty log for the two casts that follow.
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(SimpleRewardHelper::GetSpecialItemRewardType(static_cast<shell::ESupplyId>(7)), ESimpleRewardItemType::Money);
    EXPECT_EQ(SimpleRewardHelper::GetSpecialItemRewardType(static_cast<shell::EStuffSpecialOfferId>(17)),
              ESimpleRewardItemType::Money);
    // Each unknown value logs one line with its number, in the order of the calls, though both
    // return the same Money kind.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Error|DM_LOG:: Mixed|Unknown SupplyId type: 7",
                                                     "Error|DM_LOG:: Mixed|Unknown StuffId type: 17"}));
}

// The golden screen's display: a combined reward (refused by the config) shows its first
// part, and a reward whose value is drawn only when it is paid shows (Money, 0); both log an
// error instead of failing the widgets' system.
TEST(MoneyBubbleGoldenDisplayTest, ACombinedOrAnAdSupplyRewardIsShownSafelyAndLogged) {
    test::EconomyWorld world;
    world.Start();
    RewardsService& rewards = world.Rewards();
    shell::testing::LogCapture log;
    auto gold = std::make_shared<shell::RewardGoldFixed>();
    gold->Amount = 12;
    auto money = std::make_shared<shell::RewardMoneyFixed>();
    money->Amount = 40;
    // Gold comes first, and both kind and amount differ from the money part, so (Gold, 12) can
    // come only from the first part.
    shell::RewardCombined combined(std::vector<std::shared_ptr<shell::RewardBase>>{gold, money});
    shell::RewardSupplyAd adSupply;

    // The reward is a plain pointer that owns nothing; the rewards are locals declared earlier, so
    // they outlive the cases.
    struct Case {
        const char* name;
        const shell::RewardBase* reward;
        RewardsService::DisplayData display;
        std::size_t errors;
    };
    // An ad supply and a null reward show the same (Money, 0). Only the log separates them: the
    // supply counts as an error, a missing reward does not.
    const Case cases[] = {
        {"gold", gold.get(), {shell::ERewardDisplayId::Gold, 12}, 0},
        {"a combined reward's first part", &combined, {shell::ERewardDisplayId::Gold, 12}, 1},
        {"an ad supply", &adSupply, {shell::ERewardDisplayId::Money, 0}, 1},
        {"no reward", nullptr, {shell::ERewardDisplayId::Money, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UiMoneyBubbleSystem::GoldenDisplay(rewards, c.reward), c.display);
        const std::vector<std::string> lines = log.Take();
        EXPECT_EQ(lines.size(), c.errors);
        for (const std::string& line : lines) EXPECT_EQ(line.rfind("Error|", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace tapcast::features
