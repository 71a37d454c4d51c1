/*
 * Checks how the offline income and ad offer configs are read from JSON: good values arrive,
 * optional parts fall back, and bad values are refused with a message that names file and field.
 * Builder functions give a valid JSON tree for two areas, and each refusal case damages a fresh
 * one in a single place before passing it to FromJson. ErrorOf turns the thrown error into text
 * that the loops search. The last test reads the real config files instead, taking the area count
 * from the area config.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-no-ads-inter/Configs/ConfigNoInterAdsCumulative.h"
#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::features {
namespace {

using nlohmann::json;

// Wraps reward fields the way the configs hold an asset. The id is derived from the kind once, so
// Reward("ConfigRewardGoldFixed", ...) has the id "id_ConfigRewardGoldFixed" and keeps it when a
// case changes AssetKind later. That is why the unknown kind case still expects the old kind's
// name in the id.
json Reward(const char* kind, json fields) {
    return json{{"AssetId", std::string("id_") + kind}, {"AssetKind", kind}, {"_reward", std::move(fields)}};
}

// A valid config for two areas. IsLimitOfflineIncomeActive and MaxAwayTimeSec are left out on
// purpose of the defaults test, so adding them here would empty that check.
json OfflineJson() {
    // The pieces cover 600 + 3000 = 3600 seconds, less than the default cap of 7200. The reader
    // accepts that; only the test of the real configs demands full cover.
    const json pieces = json::array({json{{"Secs", 600}, {"K", 1}}, json{{"Secs", 3000}, {"K", 0.5}}});
    return json{{"MoneyMinSecs", 60},
                {"MoneyByArea", json::array({json{{"SecsAndKPairs", pieces}}, json{{"SecsAndKPairs", pieces}}})},
                {"MoneyMultForAd", 2},
                {"EnableOfflineSubs", false},
                {"IsBoostAvailable", true},
                {"BoostMinSecs", 1800},
                {"BoostDurationSecs", 900},
                {"IsMoneyMultForGoldAvailable", true},
                {"MoneyMultForGold", 3},
                {"MoneyMultForGoldCost", 0.5},
                {"IsMoneyMultForDynamicRvAvailable", false}};
}

// A valid config for two areas with the optional blocks NoAdsCumulative, AdMultiRv and
// AdProgressive left out. Tests that need one of them add it to this tree.
json AdOffersJson() {
    // Progress has to rise strictly within [0, 1]: a case below sets the third value to 0.5, equal
    // to the second, and expects a refusal.
    const json intervals = json::array({json{{"AreaProgress", 0}, {"IntervalSecs", 60}},
                                        json{{"AreaProgress", 0.5}, {"IntervalSecs", 120}},
                                        json{{"AreaProgress", 1}, {"IntervalSecs", 240}}});
    // Several values sit right at a limit, so a small edit can make the tree invalid. The pool has
    // two offers with a positive count, which is the minimum, and the per-area lists have exactly
    // two entries. SuppliesCounts needs seven entries, with at least one positive count among the
    // first four, since the last three are rewinds.
    return json{
        {"IntervalsByAreas", json::array({json{{"Intervals", intervals}}, json{{"Intervals", intervals}}})},
        {"OffersPool", json::array({json{{"Id", "AdMoney"}, {"Count", 3}}, json{{"Id", "AdGold"}, {"Count", 1}}})},
        {"AdOfferDuration", 30},
        {"GiftReward", Reward("ConfigRewardMoneyGift", {{"K", 2}})},
        {"IsActiveRvMultiplierGiftReward", true},
        {"RvMultiForGiftReward", 2},
        {"AdMoneyReward", Reward("ConfigRewardMoneyAd", {{"K", 3}, {"OfferDeniesRewardK0", 1}, {"OfferDeniesRewardK1", 2}, {"OfferDeniesThreshold", 3}})},
        {"GoldRewardBasePerArea", json::array({json{{"Min", 5}, {"Max", 10}}, json{{"Min", 10}, {"Max", 20}}})},
        {"AdGoldReward", Reward("ConfigRewardGoldAd", {{"K", 1}, {"OfferDeniesThreshold", 2}})},
        {"FireboostGiftDelay", 120},
        {"FireboostGiftInterval", 600},
        {"FireboostMinSecsToPause", 10},
        {"AdFireboostReward", Reward("ConfigRewardFireboostAd", {{"DurationBase", 60}, {"MultBase", 2}, {"MaxDuration", 600}})},
        {"SuppliesCounts", {2, 2, 2, 1, 1, 1, 1}},
        {"SuppliesRewindAreaProgressThreshold", 0.3},
        {"AdSupplyReward", Reward("ConfigRewardSupplyAd", {{"Duration", 300}, {"RewindValue", 0.05}})},
        {"AdBoostPassiveMult", 2},
        {"AdBoostTapMult", 3},
        {"AdBoostPassiveReward", Reward("ConfigRewardAdBoostFixed", {{"Duration", 1800}})},
        {"AdBoostTapReward", Reward("ConfigRewardAdBoostFixed", {{"IsTapIncomeBoost", true}, {"Duration", 300}})}};
}

// Runs a read and returns the text of its error. Only std::runtime_error counts as a refusal;
// another exception type, such as one thrown by the JSON library itself, escapes and fails the
// test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // Nothing was thrown. An empty text contains neither the file prefix nor the field, so bad
    // input that was accepted fails both searches in the loops.
    return {};
}

TEST(OfflineConfigTest, ReadsEveryFieldAndKeepsTheCapDefaultsWhenLeftOut) {
    const auto c = ConfigOffline::FromJson(OfflineJson(), "ConfigOffline.json", 2);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors.
    ASSERT_EQ(c->MoneyByArea.size(), 2u);
    ASSERT_EQ(c->MoneyByArea[1].SecsAndKPairs.size(), 2u);
    EXPECT_FLOAT_EQ(c->MoneyByArea[1].SecsAndKPairs[1].Secs, 3000);
    EXPECT_FLOAT_EQ(c->MoneyByArea[1].SecsAndKPairs[1].K, 0.5f);
    EXPECT_FLOAT_EQ(c->MoneyMultForGoldCost, 0.5f);
    EXPECT_FLOAT_EQ(c->BoostDurationSecs, 900);
    // Neither key is in the JSON, so these two values are the reader's defaults: the cap is on, at
    // two hours.
    EXPECT_TRUE(c->IsLimitOfflineIncomeActive);
    EXPECT_FLOAT_EQ(c->MaxAwayTimeSec, 7200);

    json off = OfflineJson();
    off["IsLimitOfflineIncomeActive"] = false;
    // A cap of 0 is accepted here because the limit is off. With the limit on, the same value is
    // refused, as the case "cap of zero while on" shows.
    off["MaxAwayTimeSec"] = 0;
    const auto uncapped = ConfigOffline::FromJson(off, "ConfigOffline.json", 2);
    EXPECT_FALSE(uncapped->IsLimitOfflineIncomeActive);
}

TEST(OfflineConfigTest, RefusesABadFieldNamingFileAndField) {
    // One kind of damage and the text it must produce. spoil edits a valid tree in place, and
    // field is a part of the message, so wording outside that part may change freely.
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // Nested fields are named by their full path with zero-based indices, so damage to the second
    // piece of the first area must report MoneyByArea[0].SecsAndKPairs[1]. Erasing one of the two
    // area entries leaves 1 against the area count of 2. The last case replaces the whole root, so
    // it has no field name to look for and checks the reason instead.
    const std::vector<Case> cases = {
        {"missing", [](json& j) { j.erase("MoneyMultForAd"); }, "\"MoneyMultForAd\": missing"},
        {"wrong type", [](json& j) { j["EnableOfflineSubs"] = 1; }, "\"EnableOfflineSubs\": true or false"},
        {"one area short", [](json& j) { j["MoneyByArea"].erase(1); }, "\"MoneyByArea\": 1 entries, one per area (2)"},
        {"no pieces", [](json& j) { j["MoneyByArea"][1]["SecsAndKPairs"] = json::array(); },
         "\"MoneyByArea[1].SecsAndKPairs\": at least one piece"},
        {"piece of no length", [](json& j) { j["MoneyByArea"][0]["SecsAndKPairs"][1]["Secs"] = 0; },
         "\"MoneyByArea[0].SecsAndKPairs[1].Secs\": must be positive"},
        {"negative weight", [](json& j) { j["MoneyByArea"][0]["SecsAndKPairs"][0]["K"] = -1; },
         "\"MoneyByArea[0].SecsAndKPairs[0].K\""},
        {"negative gold price", [](json& j) { j["MoneyMultForGoldCost"] = -2; }, "\"MoneyMultForGoldCost\": must be 0"},
        {"cap of zero while on", [](json& j) { j["MaxAwayTimeSec"] = 0; }, "\"MaxAwayTimeSec\": must be positive"},
        {"not an object", [](json& j) { j = json::array(); }, "an object is expected"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one case's damage cannot cause the refusal expected by the
        // next.
        json j = OfflineJson();
        c.spoil(j);
        const std::string error = ErrorOf([&] { ConfigOffline::FromJson(j, "ConfigOffline.json", 2); });
        // Expectations rather than assertions, so one failing case does not hide the others. The
        // case name and the full error are printed to tell them apart.
        EXPECT_NE(error.find("ConfigOffline.json: field "), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AdOffersConfigTest, ReadsTheOfferValuesAndTheirRewardAssets) {
    // The last argument is the area count, which the lengths of the per-area lists are checked
    // against.
    const auto c = ConfigAdOffers::FromJson(AdOffersJson(), "ConfigAdOffers.json", 2);
    ASSERT_EQ(c->GoldRewardBasePerArea.size(), 2u);
    EXPECT_FLOAT_EQ(c->GoldRewardBasePerArea[1].Max, 20);
    EXPECT_FLOAT_EQ(c->AdBoostTapMult, 3);
    EXPECT_EQ(c->SuppliesCounts.size(), 7u);
    // GetInst gives the reward through a base type, so the cast shows that AssetKind selected the
    // right class. A wrong class gives null, which the assertion stops before the fields are read.
    const auto* fireboost = dynamic_cast<const shell::RewardFireboostAd*>(c->AdFireboostReward->GetInst().get());
    ASSERT_NE(fireboost, nullptr);
    EXPECT_FLOAT_EQ(fireboost->MultBase, 2);
    const auto* tap = dynamic_cast<const shell::RewardAdBoostFixed*>(c->AdBoostTapReward->GetInst().get());
    ASSERT_NE(tap, nullptr);
    // Both boost rewards share one asset kind, and this flag tells them apart. The reader refuses
    // a tap boost without it and a passive boost with it.
    EXPECT_TRUE(tap->IsTapIncomeBoost);
    EXPECT_EQ(c->AdMultiRv, nullptr);
    EXPECT_EQ(c->NoAdsCumulative, nullptr) << "left out: the cumulative offer is off";
    json withCumulative = AdOffersJson();
    // The same tree with only this block added, so the block alone turns the offer on.
    withCumulative["NoAdsCumulative"] = {{"DaysPlayedToShow", 1}, {"DurationSecs", 1800}};
    const auto cumulative = ConfigAdOffers::FromJson(withCumulative, "ConfigAdOffers.json", 2)->NoAdsCumulative;
    ASSERT_NE(cumulative, nullptr);
    EXPECT_EQ(cumulative->DaysPlayedToShow, 1);
    EXPECT_EQ(cumulative->DurationSecs, 1800);
    ASSERT_EQ(c->IntervalsByAreas.size(), 2u);
    ASSERT_EQ(c->IntervalsByAreas[1].Intervals.size(), 3u);
    EXPECT_FLOAT_EQ(c->IntervalsByAreas[1].Intervals[2].IntervalSecs, 240);
    ASSERT_EQ(c->OffersPool.size(), 2u);
    // Offers keep their order from the JSON, and the id text becomes an enum value.
    EXPECT_EQ(c->OffersPool[1].Id, shell::EOfferId::AdGold);
    EXPECT_EQ(c->RvMultiForGiftReward, 2);
    EXPECT_NE(dynamic_cast<const shell::RewardMoneyGift*>(c->GiftReward->GetInst().get()), nullptr);
}

// Beyond missing keys and wrong types, this covers rules that tie values together: list lengths
// against the area or supply count, the kind of reward allowed in each slot, and what an offer
// must be worth.
TEST(AdOffersConfigTest, RefusesABadFieldNamingFileAndField) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        // Some cases give only the path, without a reason, so for them the test fixes where the
        // fault is reported but not how it is worded.
        const char* field;
    };
    // Notes on the less plain cases. Renaming the second pool entry to "AdMoney" leaves two
    // positive counts, 3 and 1, but one distinct offer, which is too few. Supply counts {0, 0, 0,
    // 0, 1, 1, 1} have the right length, yet only rewinds can be drawn. The text "2" is refused
    // although it spells a number. A rewind is a share of the area's price, so 1800 lies outside
    // (0, 1], and a step of 1 per area is refused even though RewindValue itself stays at 0.05.
    const std::vector<Case> cases = {
        {"missing reward", [](json& j) { j.erase("AdFireboostReward"); }, "\"AdFireboostReward\": missing"},
        {"unknown reward kind", [](json& j) { j["AdSupplyReward"]["AssetKind"] = "ConfigRewardNone"; },
         "\"AdSupplyReward\": reward asset \"id_ConfigRewardSupplyAd\": unknown asset kind"},
        {"money denials threshold 0", [](json& j) { j["AdMoneyReward"]["_reward"]["OfferDeniesThreshold"] = 0; },
         "\"AdMoneyReward._reward.OfferDeniesThreshold\": must be positive"},
        {"gold denials threshold negative", [](json& j) { j["AdGoldReward"]["_reward"]["OfferDeniesThreshold"] = -1; },
         "\"AdGoldReward._reward.OfferDeniesThreshold\": must be positive"},
        {"gold base one area short", [](json& j) { j["GoldRewardBasePerArea"].erase(0); },
         "\"GoldRewardBasePerArea\": 1 entries, one per area (2)"},
        {"gold base entry without Max", [](json& j) { j["GoldRewardBasePerArea"][1].erase("Max"); },
         "\"GoldRewardBasePerArea[1].Max\": missing"},
        {"supply pool short", [](json& j) { j["SuppliesCounts"] = {1, 1, 1}; }, "\"SuppliesCounts\": 3 entries, one per supply (7)"},
        {"negative supply count", [](json& j) { j["SuppliesCounts"][2] = -1; }, "\"SuppliesCounts[2]\": must not be negative"},
        {"rewinds only", [](json& j) { j["SuppliesCounts"] = {0, 0, 0, 0, 1, 1, 1}; },
         "\"SuppliesCounts\": at least one supply that is not a rewind"},
        {"not finite", [](json& j) { j["AdBoostPassiveMult"] = "2"; }, "\"AdBoostPassiveMult\": a number"},
        {"a boost reward of another kind",
         [](json& j) { j["AdBoostTapReward"] = Reward("ConfigRewardSupplyAd", {{"Duration", 300}, {"RewindValue", 0.05}}); },
         "\"AdBoostTapReward\": must be a fixed ad boost reward"},
        {"a passive boost reward for tap income",
         [](json& j) { j["AdBoostPassiveReward"]["_reward"]["IsTapIncomeBoost"] = true; },
         "\"AdBoostPassiveReward\": must be a passive income boost"},
        {"a tap boost reward for passive income",
         [](json& j) { j["AdBoostTapReward"]["_reward"]["IsTapIncomeBoost"] = false; },
         "\"AdBoostTapReward\": must be a tap income boost"},
        {"a boost of negative duration", [](json& j) { j["AdBoostTapReward"]["_reward"]["Duration"] = -1; },
         "\"AdBoostTapReward._reward.Duration\""},
        {"a rewind worth many areas", [](json& j) { j["AdSupplyReward"]["_reward"]["RewindValue"] = 1800; },
         "\"AdSupplyReward._reward.RewindValue\": reward asset \"id_ConfigRewardSupplyAd\": 1800 is a share of the area's "
         "price and must lie in (0, 1]"},
        {"a rewind growing past the price", [](json& j) { j["AdSupplyReward"]["_reward"]["RewindValuePerAreaStep"] = 1; },
         "\"AdSupplyReward._reward.RewindValuePerAreaStep\""},
        {"an ad's money multiplied by 0", [](json& j) { j["AdMoneyReward"]["_reward"]["K"] = 0; },
         "\"AdMoneyReward._reward.K\""},
        {"a fireboost of no multiplier", [](json& j) { j["AdFireboostReward"]["_reward"]["MultBase"] = -1; },
         "\"AdFireboostReward._reward.MultBase\""},
        {"a boost of no time", [](json& j) { j["AdBoostTapReward"]["_reward"]["Duration"] = 0; },
         "\"AdBoostTapReward._reward.Duration\""},
        {"intervals one area short", [](json& j) { j["IntervalsByAreas"].erase(1); },
         "\"IntervalsByAreas\": 1 entries, one per area (2)"},
        {"an area without pairs", [](json& j) { j["IntervalsByAreas"][1]["Intervals"] = json::array(); },
         "\"IntervalsByAreas[1].Intervals\": needs at least one pair"},
        {"progress going back", [](json& j) { j["IntervalsByAreas"][0]["Intervals"][2]["AreaProgress"] = 0.5; },
         "\"IntervalsByAreas[0].Intervals[2].AreaProgress\": must be above the previous pair's"},
        {"progress past 1", [](json& j) { j["IntervalsByAreas"][0]["Intervals"][2]["AreaProgress"] = 1.5; },
         "\"IntervalsByAreas[0].Intervals[2].AreaProgress\": must be within [0, 1]"},
        {"progress below 0", [](json& j) { j["IntervalsByAreas"][1]["Intervals"][0]["AreaProgress"] = -0.1; },
         "\"IntervalsByAreas[1].Intervals[0].AreaProgress\": must be within [0, 1]"},
        {"an interval of 0", [](json& j) { j["IntervalsByAreas"][0]["Intervals"][1]["IntervalSecs"] = 0; },
         "\"IntervalsByAreas[0].Intervals[1].IntervalSecs\": must be positive"},
        {"a bag offer without an icon", [](json& j) { j["OffersPool"][0]["Id"] = "DonateSpecial"; },
         "\"OffersPool[0].Id\": the offer has no side icon"},
        {"a negative count", [](json& j) { j["OffersPool"][1]["Count"] = -1; }, "\"OffersPool[1].Count\": must not be negative"},
        {"one offer to draw", [](json& j) { j["OffersPool"][1]["Count"] = 0; },
         "\"OffersPool\": needs at least two offers with a positive count"},
        {"one offer twice", [](json& j) { j["OffersPool"][1]["Id"] = "AdMoney"; },
         "\"OffersPool\": needs at least two offers with a positive count"},
        {"an offer of no time", [](json& j) { j["AdOfferDuration"] = 0; }, "\"AdOfferDuration\": must be positive"},
        {"a passive boost of no factor", [](json& j) { j["AdBoostPassiveMult"] = 0; }, "\"AdBoostPassiveMult\": must be positive"},
        {"a tap boost of a negative factor", [](json& j) { j["AdBoostTapMult"] = -2; }, "\"AdBoostTapMult\": must be positive"},
        {"a gift multiplier of 0", [](json& j) { j["RvMultiForGiftReward"] = 0; }, "\"RvMultiForGiftReward\": must be at least 1"},
        {"a gift multiplier below 0", [](json& j) { j["RvMultiForGiftReward"] = -2; }, "\"RvMultiForGiftReward\": must be at least 1"},
        {"a gift of gold", [](json& j) { j["GiftReward"] = Reward("ConfigRewardGoldFixed", {{"Amount", 5}}); },
         "\"GiftReward\": must be a money reward"},
        {"a gift of no money", [](json& j) { j["GiftReward"] = Reward("ConfigRewardMoneyGift", {{"K", 0}}); },
         "\"GiftReward._reward.K\""},
        {"a fixed gift of no money", [](json& j) { j["GiftReward"] = Reward("ConfigRewardMoneyFixed", {{"Amount", 0}}); },
         "\"GiftReward\": pays no money"},
        {"a no-interstitials period of no time",
         [](json& j) { j["NoAdsCumulative"] = {{"DaysPlayedToShow", 1}, {"DurationSecs", 0}}; },
         "\"NoAdsCumulative.DurationSecs\": must be positive"},
        {"negative days before the cumulative offer",
         [](json& j) { j["NoAdsCumulative"] = {{"DaysPlayedToShow", -1}, {"DurationSecs", 1800}}; },
         "\"NoAdsCumulative.DaysPlayedToShow\": must not be negative"},
    };
    for (const Case& c : cases) {
        // Starts from the valid tree each time, so the damage from spoil is the only reason for a
        // refusal.
        json j = AdOffersJson();
        c.spoil(j);
        const std::string error = ErrorOf([&] { ConfigAdOffers::FromJson(j, "ConfigAdOffers.json", 2); });
        EXPECT_NE(error.find("ConfigAdOffers.json: field "), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
        // The message has to fit on one line, even when it wraps an inner error from the reward
        // asset.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

// A valid multi-reward block for two areas, holding one set of two rewards. It is not a config by
// itself and is read only as part of an ad offers tree.
json MultiRvJson() {
    const json set = json::array({json{{"Reward", Reward("ConfigRewardSubsFixed", {{"Amount", 50}})}},
                                  json{{"Reward", Reward("ConfigRewardGoldFixed", {{"Amount", 10}})}}});
    // json::array keeps a list with a single set an array. The plain braces {1, 2} also become an
    // array, because the library builds an object only from pairs that start with a string.
    return json{{"RefreshCooldown", 14400}, {"AdCooldown", 300}, {"UnlockArea", 1}, {"RefreshCostMultiplier", 2},
                {"RewardsSets", json::array({json{{"Rewards", set}}})}, {"RewardSubsMultByArea", {1, 2}}};
}

// Puts the block into a full valid tree, since the tests read it through ConfigAdOffers. spoil
// receives just the block, so a case writes m["AdCooldown"] without the outer key, while the
// expected messages still carry the "AdMultiRv." prefix.
json WithMultiRv(const std::function<void(json&)>& spoil) {
    json j = AdOffersJson();
    j["AdMultiRv"] = MultiRvJson();
    // operator[] returns a reference into j, so the edits of spoil land in the tree that is
    // returned.
    spoil(j["AdMultiRv"]);
    return j;
}

TEST(AdOffersConfigTest, ReadsTheMultiRewardOfferAndGivesLaterAreasTheLastSubscriberFactor) {
    // An empty spoil leaves the block valid.
    const auto c = ConfigAdOffers::FromJson(WithMultiRv([](json&) {}), "ConfigAdOffers.json", 2)->AdMultiRv;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RefreshCooldown, 14400);
    EXPECT_EQ(c->AdCooldown, 300);
    EXPECT_EQ(c->UnlockArea, 1);
    EXPECT_FLOAT_EQ(c->RefreshCostMultiplier, 2);
    ASSERT_EQ(c->RewardsSets().size(), 1u);
    ASSERT_EQ(c->RewardsSets()[0].Rewards().size(), 2u);
    EXPECT_NE(dynamic_cast<const shell::RewardGoldFixed*>(c->RewardsSets()[0].Rewards()[1]->GetInst().get()), nullptr);
    // The factors are {1, 2}: area 0 gets 1, area 1 gets 2, and area 7, past the end, gets the
    // last entry, 2.
    EXPECT_FLOAT_EQ(c->GetRewardSubsMult(0), 1);
    EXPECT_FLOAT_EQ(c->GetRewardSubsMult(1), 2);
    EXPECT_FLOAT_EQ(c->GetRewardSubsMult(7), 2) << "past the table: its last entry";
}

TEST(AdOffersConfigTest, RefusesABadMultiRewardOfferInOneLineNamingFileAndField) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // Six rewards are one more than the five the screen can show. Each one is valid and has its
    // own asset id, "six_0" to "six_5", so the length is what is wrong with the set.
    const json six = [] {
        json rewards = json::array();
        for (int i = 0; i < 6; ++i)
            rewards.push_back(json{{"Reward", json{{"AssetId", "six_" + std::to_string(i)}, {"AssetKind", "ConfigRewardGoldFixed"},
                                                   {"_reward", {{"Amount", 1}}}}}});
        return rewards;
    }();
    // A reward can be valid by itself and still be refused for its place: a combined reward and a
    // supply ad reward are both turned away here. The factor list must have one entry per area
    // when read, although the lookup also accepts areas past its end.
    const std::vector<Case> cases = {
        {"no set", [](json& m) { m["RewardsSets"] = json::array(); }, "\"AdMultiRv.RewardsSets\": needs at least one set"},
        {"an empty set", [](json& m) { m["RewardsSets"][0]["Rewards"] = json::array(); },
         "\"AdMultiRv.RewardsSets[0].Rewards\": needs at least one reward"},
        {"a set longer than the screen", [&six](json& m) { m["RewardsSets"][0]["Rewards"] = six; },
         "\"AdMultiRv.RewardsSets[0].Rewards\": 6 rewards, the screen shows at most 5"},
        {"a combined reward",
         [](json& m) { m["RewardsSets"][0]["Rewards"][1]["Reward"] = Reward("ConfigRewardCombined", {{"_configs", json::array()}}); },
         "\"AdMultiRv.RewardsSets[0].Rewards[1].Reward\""},
        {"an ad supply reward",
         [](json& m) {
             // These are the same fields that AdOffersJson uses for its accepted AdSupplyReward,
             // so the refusal comes from the slot and not from the values.
             m["RewardsSets"][0]["Rewards"][0]["Reward"] = Reward("ConfigRewardSupplyAd", {{"Duration", 300}, {"RewindValue", 0.05}});
         },
         "\"AdMultiRv.RewardsSets[0].Rewards[0].Reward\": a SupplyAd reward has no amount to show before it is unlocked"},
        {"a refresh of no time", [](json& m) { m["RefreshCooldown"] = 0; }, "\"AdMultiRv.RefreshCooldown\": must be positive"},
        {"an ad cooldown of no time", [](json& m) { m["AdCooldown"] = 0; }, "\"AdMultiRv.AdCooldown\": must be positive"},
        {"subscriber factors one area short", [](json& m) { m["RewardSubsMultByArea"] = {1}; },
         "\"AdMultiRv.RewardSubsMultByArea\": 1 entries, one per area (2)"},
        {"a negative area", [](json& m) { m["UnlockArea"] = -1; }, "\"AdMultiRv.UnlockArea\": must not be negative"},
    };
    for (const Case& c : cases) {
        // WithMultiRv builds a new tree for each call, so the cases stay independent without a
        // local copy.
        const std::string error = ErrorOf([&] { ConfigAdOffers::FromJson(WithMultiRv(c.spoil), "ConfigAdOffers.json", 2); });
        EXPECT_NE(error.find("ConfigAdOffers.json: field "), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

// Adds a progressive gold block to a full valid tree and hands only that block to spoil. Both
// areas start with equal but separate copies of the chain, so damage to one area leaves the other
// valid and the index in the message can be checked.
json WithProgressive(const std::function<void(json&)>& spoil) {
    // Both rewards pay gold, one a fixed amount and one of the ad kind. The reader refuses a money
    // reward in a chain.
    const json chain = json::array({json{{"Reward", Reward("ConfigRewardGoldFixed", {{"Amount", 10}})}},
                                    json{{"Reward", Reward("ConfigRewardGoldAd", {{"K", 2}, {"OfferDeniesThreshold", 1}})}}});
    json j = AdOffersJson();
    j["AdProgressive"] = {{"Duration", 14400},
                          {"AreaRewards", json::array({json{{"Rewards", chain}}, json{{"Rewards", chain}}})}};
    spoil(j["AdProgressive"]);
    return j;
}

TEST(AdOffersConfigTest, ReadsTheProgressiveGoldChainsAndGivesLaterAreasTheLastChain) {
    // Without the block the pointer is null, so code that uses the offer has to check for it
    // first.
    EXPECT_EQ(ConfigAdOffers::FromJson(AdOffersJson(), "ConfigAdOffers.json", 2)->AdProgressive, nullptr) << "left out: off";
    const auto c = ConfigAdOffers::FromJson(WithProgressive([](json&) {}), "ConfigAdOffers.json", 2)->AdProgressive;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Duration, 14400);
    ASSERT_EQ(c->AreaRewards().size(), 2u);
    EXPECT_EQ(c->AreaRewards()[1].Rewards().size(), 2u);
    // Comparing addresses shows that area 5 gets the stored last chain itself, not an equal copy.
    // Comparing contents would prove less, because both chains are alike here.
    EXPECT_EQ(&c->RewardsOf(5), &c->AreaRewards()[1]) << "past the table: its last entry";
}

TEST(AdOffersConfigTest, RefusesABadProgressiveGoldChainInOneLineNamingFileAndField) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // The chain limit equals the one for a multi-reward set: at most five rewards, and at least
    // one. Damage to the second area must be reported with index 1, which shows that the reader
    // checks more than the first chain.
    const std::vector<Case> cases = {
        {"a cooldown of no time", [](json& p) { p["Duration"] = 0; }, "\"AdProgressive.Duration\": must be positive"},
        {"one area short", [](json& p) { p["AreaRewards"].erase(1); }, "\"AdProgressive.AreaRewards\": 1 entries, one per area (2)"},
        {"an empty chain", [](json& p) { p["AreaRewards"][1]["Rewards"] = json::array(); },
         "\"AdProgressive.AreaRewards[1].Rewards\": needs at least one reward"},
        {"a chain longer than the cells",
         [](json& p) {
             // Four copies of the first reward are added to the two already there, giving 6
             // against the limit of 5.
             for (int i = 0; i < 4; ++i) p["AreaRewards"][0]["Rewards"].push_back(p["AreaRewards"][0]["Rewards"][0]);
         },
         "\"AdProgressive.AreaRewards[0].Rewards\": 6 rewards, the screen shows at most 5"},
        {"a money reward in the chain",
         [](json& p) { p["AreaRewards"][0]["Rewards"][1]["Reward"] = Reward("ConfigRewardMoneyFixed", {{"Amount", 100}}); },
         "\"AdProgressive.AreaRewards[0].Rewards[1].Reward\": a chain pays gold, not a MoneyFixed reward"},
    };
    for (const Case& c : cases) {
        // The damage is done inside the read, so an exception from spoil also passes through
        // ErrorOf.
        const std::string error = ErrorOf([&] { ConfigAdOffers::FromJson(WithProgressive(c.spoil), "ConfigAdOffers.json", 2); });
        EXPECT_NE(error.find("ConfigAdOffers.json: field "), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

// Loads a real config file. The root comes from TAPCAST_SOURCE_DIR, or is the working directory
// when that is unset, so without the variable the test has to run from the source root.
json ReadShipped(const std::string& name) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/" + name;
    std::ifstream in(path);
    // A fatal assertion cannot be used in a function that returns a value, so after a failed open
    // the code goes on to the parse.
    EXPECT_TRUE(in.good()) << path;
    // With exceptions turned off, bad or empty input yields a discarded value instead of a throw.
    return json::parse(in, nullptr, false);
}

// The shipped mode must price every area's time away and keep the two-hour cap.
TEST(OfflineConfigTest, ShippedModeCoversEveryAreaAndCapsAtTwoHours) {
    // Read first, because its Count is what the per-area lists of the other two configs are
    // checked against.
    const auto area = ConfigArea::FromJson(ReadShipped("ConfigArea.json"), "ConfigArea.json");
    const auto off = ConfigOffline::FromJson(ReadShipped("ConfigOffline.json"), "ConfigOffline.json", area->Count);
    const auto ads = ConfigAdOffers::FromJson(ReadShipped("ConfigAdOffers.json"), "ConfigAdOffers.json", area->Count);
    EXPECT_TRUE(off->IsLimitOfflineIncomeActive);
    EXPECT_FLOAT_EQ(off->MaxAwayTimeSec, 7200);
    // One absence counts for at most the cap, so a minimum at or above it could not be passed by a
    // single absence.
    EXPECT_LT(off->MoneyMinSecs, off->MaxAwayTimeSec);
    // At 1 the ad would pay no more than a plain collect.
    EXPECT_GT(off->MoneyMultForAd, 1);
    for (const auto& entry : off->MoneyByArea) {
        // Adds up the piece lengths of one area. Seconds past the last piece earn nothing, so the
        // sum must reach the cap. The sample table in OfflineJson, with 3600 seconds, would fail
        // here.
        float covered = 0;
        for (const auto& piece : entry.SecsAndKPairs) covered += piece.Secs;
        EXPECT_GE(covered, off->MaxAwayTimeSec);
    }
    // The reader only asks for a positive factor; a boost has to be above 1 to raise income.
    EXPECT_GT(ads->AdBoostPassiveMult, 1);
}

}  // namespace
}  // namespace tapcast::features
