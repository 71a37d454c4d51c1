/*
 * Loads the area and equipment configs from JSON and checks both the values read and the text of
 * the faults. Three builders give a valid document each, and a test changes one field at a time so
 * that the expected fault has a single cause. Configs come in by two routes: FromJson takes the
 * file name, and for equipment the number of areas, while the plain get conversion leaves the
 * comparison with the areas to a later Validate call. The last test needs no JSON and works out
 * postponement durations directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features {
namespace {

using nlohmann::json;
using shell::EStuffId;
using Result = ConfigDelayedStuffUpgrade::DelayCalculateResult;
using test::ErrorOf;
using test::ExpectFaults;

// A valid base with two areas, so each array has two entries. Changing Count alone makes the
// arrays wrong as well.
json AreaJson() {
    return json{{"Count", 2},
                {"LvlsInArea", 10},
                {"LvlsInTier", 5},
                {"ReqLvlOffset", 1},
                {"RewardForAreaChangeStuffMinCostCountByArea", {0, 2}},
                {"IncomeMults", {1, 4}},
                {"IsPostponedAreaRelocateEnabled", true},
                {"AreaRelocateDurations", {0, 60}},
                {"RelocateDurationDecreaseAmountPerRV", {0, 30}}};
}

// The two factors in TierUpgradeDurationAreaK stand for the two areas of AreaJson; the faults
// below shorten and lengthen this array.
json DelayedJson() {
    return json{{"RVDecreaseDurationBase", 10},
                {"RVViewDurationDecreaseAmountK", {1, 2}},
                {"TierUpgradeDurationBase", 60},
                {"TierUpgradeDurationLevelK", {1, 1.5}},
                {"TierUpgradeDurationAreaK", {1, 2}}};
}

// Valid for two areas: the arrays named PerArea hold two entries, while IncomeTapRatios holds one
// for each of the four equipment types. In nlohmann json a braced list made up only of pairs that
// start with a string becomes an object, which is how the DelayedUpgrades entries are formed.
json StuffsJson() {
    return json{{"IncomeDelta", 2},
                {"IncomeTapRatios", {0.25, 0.5, 0.75, 0}},
                {"IsBulkModeAvailable", true},
                {"IsIndicatorBulkModeOn", false},
                {"IndicatorMaxLvlForForceIndication", 10},
                {"IndicatorMinLvlsInBulk", 3},
                {"IndicatorSecsBeforeForce", 20},
                {"CostBasePerArea", {10, 100}},
                {"CostPowKPerArea", {1.1, 1.1}},
                {"CostSumKPerArea", {3, 30}},
                {"CostTierMultPerArea", {2, 2}},
                {"IncomeTierMultPerArea", {2, 2}},
                {"VisualIncomePercentBase", 10},
                {"IsPurchaseForAdAvailable", false},
                {"PurchaseForAdStartArea", 1},
                {"PurchaseForAdStartAreaProgress", 0.5},
                {"PurchaseForAdLvlsTillNextTierMin", 2},
                {"PurchaseForAdLvlsTillNextTierMax", 4},
                {"PurchaseForAdIntervalSecs", 300},
                {"PurchaseForAdIntervalSecsAfterNoAdsFull", 600},
                {"PurchaseForAdFullIncomeSecsThreshold", 60},
                {"PurchaseForAdSecsToDenyWhenClosed", 120},
                {"IsDelayedUpgradesFeatureEnabled", true},
                {"DelayedUpgrades",
                 {{{"StuffId", "Cam"}, {"Config", DelayedJson()}},
                  {{"StuffId", "Cam"}, {"Config", DelayedJson()}},  // a second entry for Cam loses
                  {{"StuffId", "NoSuchItem"}, {"Config", DelayedJson()}}}}};
}

TEST(StuffsConfigsJsonTest, AreaConfigReadsEveryField) {
    const auto area = ConfigArea::FromJson(AreaJson(), "ConfigArea.json");
    // Levels count from 0 across all areas, so 2 areas of 10 levels end at 2 * 10 - 1 = 19.
    EXPECT_EQ(area->MaxLvl(), 19);
    EXPECT_EQ(area->IncomeMults(), (std::vector<float>{1, 4}));
    EXPECT_TRUE(area->IsPostponedAreaRelocateEnabled);
    EXPECT_EQ(area->AreaRelocateDurations, (std::vector<int>{0, 60}));
}

TEST(StuffsConfigsJsonTest, AreaConfigFaultsNameFileAndField) {
    // Each row gives a field, the bad value and the text expected. A ReqLvlOffset of 10 is the
    // first value too large for 10 levels. With LvlsInArea at 0 the offset of 1 is out of range
    // too, yet the fault expected is the one for LvlsInArea. The null row expects the field to be
    // reported as missing.
    ExpectFaults(AreaJson(), {
        {"LvlsInArea", 0, "\"LvlsInArea\": must be positive"},
        {"LvlsInTier", -5, "\"LvlsInTier\": must be positive"},
        {"Count", 0, "\"Count\": must be positive"},
        {"ReqLvlOffset", 10, "\"ReqLvlOffset\": must be at least 0 and below LvlsInArea"},
        {"IncomeMults", {1}, "\"IncomeMults\": 1 entries, one per area (2) is expected"},
        {"AreaRelocateDurations", {0, 1, 2}, "\"AreaRelocateDurations\": 3 entries"},
        {"IncomeMults", "many", "\"IncomeMults\": an array is expected"},
        {"Count", nullptr, "\"Count\": missing"},
    }, "ConfigArea.json", [](const json& j) { ConfigArea::FromJson(j, "ConfigArea.json"); });
}

TEST(StuffsConfigsJsonTest, StuffsConfigReadsFieldsAndPostponementsFirstEntryWins) {
    // The last argument is the number of areas, which the arrays named PerArea must match.
    const auto stuffs = ConfigStuffs::FromJson(StuffsJson(), "ConfigStuffs.json", 2);
    EXPECT_FLOAT_EQ(stuffs->TapRatio(shell::EStuffType::Style), 0.75f);
    EXPECT_EQ(stuffs->CostSumKPerArea, (std::vector<float>{3, 30}));
    EXPECT_TRUE(stuffs->IsDelayedUpgradesFeatureEnabled);
    // The raw list keeps all three entries, while the lookup below holds one per item: Cam, Cam
    // and House give two.
    ASSERT_EQ(stuffs->DelayedUpgradesConfig().size(), 3u);
    // The unknown name reads as House (with a warning); Cam keeps its first entry.
    EXPECT_EQ(stuffs->DelayedStuffUpgrades().size(), 2u);
    EXPECT_NE(stuffs->FindDelayedStuffUpgrade(EStuffId::Cam), nullptr);
    EXPECT_NE(stuffs->FindDelayedStuffUpgrade(EStuffId::House), nullptr);
    EXPECT_EQ(stuffs->FindDelayedStuffUpgrade(EStuffId::Mic), nullptr);
}

TEST(StuffsConfigsJsonTest, StuffsConfigFaults) {
    // Indexes in the messages count from 0, so the ratio 1.5 in third place is reported as [2].
    // Multipliers below 1 are refused, both 0.5 and 0.
    ExpectFaults(StuffsJson(), {
        {"CostBasePerArea", {10}, "\"CostBasePerArea\": 1 entries, one per area (2) is expected"},
        {"IncomeTierMultPerArea", {1, 2, 3}, "\"IncomeTierMultPerArea\": 3 entries"},
        {"IncomeTapRatios", {0.5, 0.5}, "\"IncomeTapRatios\": one ratio per equipment type"},
        {"IncomeTapRatios", {0.5, 0.5, 1.5, 0}, "\"IncomeTapRatios[2]\": must lie in 0..1"},
        {"IncomeDelta", "two", "\"IncomeDelta\": a number is expected"},
        {"IsBulkModeAvailable", 1, "\"IsBulkModeAvailable\": true or false is expected"},
        {"CostTierMultPerArea", {2, 0.5}, "\"CostTierMultPerArea[1]\": 0.5 must be at least 1"},
        {"IncomeTierMultPerArea", {0, 2}, "\"IncomeTierMultPerArea[0]\": 0 must be at least 1"},
    }, "ConfigStuffs.json", [](const json& j) { ConfigStuffs::FromJson(j, "ConfigStuffs.json", 2); });
    // These fields lie inside the first DelayedUpgrades entry, and the message must give the whole
    // path down to them.
    struct Delayed {
        const char* field;
        json value;
        const char* error;
    };
    const Delayed delayed[] = {
        {"TierUpgradeDurationBase", nullptr, "\"DelayedUpgrades[0].Config.TierUpgradeDurationBase\": missing"},
        {"TierUpgradeDurationAreaK", {1}, "\"DelayedUpgrades[0].Config.TierUpgradeDurationAreaK\": 1 entries, one per area (2)"},
        {"TierUpgradeDurationAreaK", {1, 2, 3}, "\"DelayedUpgrades[0].Config.TierUpgradeDurationAreaK\": 3 entries"},
    };
    for (const Delayed& d : delayed) {
        // A fresh copy for each row, so that the fault of one row does not show up in the next.
        json j = StuffsJson();
        // A null value in the table means that the key is removed, not that null is stored.
        if (d.value.is_null()) j["DelayedUpgrades"][0]["Config"].erase(d.field);
        else j["DelayedUpgrades"][0]["Config"][d.field] = d.value;
        EXPECT_NE(ErrorOf([&] { ConfigStuffs::FromJson(j, "ConfigStuffs.json", 2); }).find(d.error), std::string::npos)
            << d.error;
    }
}

// A price of 0 or less would sell a level for nothing; the first such level names its area.
TEST(StuffsConfigsJsonTest, EveryLevelPriceIsAboveZero) {
    const auto area = AreaJson().get<ConfigArea>();
    json j = StuffsJson();
    // Area 0 keeps its valid base, so the first bad price is at level 10, where area 1 starts with
    // 10 levels per area.
    j["CostBasePerArea"] = {10, -200};
    const auto cheap = j.get<ConfigStuffs>();
    // rfind with position 0 matches only at the very start, so the message must begin with this
    // text; the price that follows is left open.
    EXPECT_EQ(cheap.Validate(area).rfind("ConfigStuffs.json: field \"CostBasePerArea[1]\": level 10 (level 0 of area 1) is "
                                         "priced at ",
                                         0),
              0u)
        << cheap.Validate(area);
    // The same level with the unchanged base has a price above zero, so the fault comes from the
    // -200.
    EXPECT_GT(StuffsJson().get<ConfigStuffs>().RawLvlCost(area, 10), 0);
}

TEST(StuffsConfigsJsonTest, TheModeLoaderFormChecksPerAreaArraysAgainstTheAreasLater) {
    const auto area = AreaJson().get<ConfigArea>();
    EXPECT_EQ(area.Count, 2);
    const auto stuffs = StuffsJson().get<ConfigStuffs>();
    // An empty string is how Validate reports that there is no fault.
    EXPECT_EQ(stuffs.Validate(area), "");
    // Only the count changes, so the arrays of two entries no longer fit and the first one is
    // named.
    ConfigArea three = area;
    three.Count = 3;
    EXPECT_EQ(stuffs.Validate(three),
              "ConfigStuffs.json: field \"CostBasePerArea\": 2 entries, one per area (3) is expected");
    // With the five arrays stretched to three entries, the check gets past them and stops at the
    // postponement factors, which still cover two areas.
    ConfigStuffs wide = stuffs;
    for (std::vector<float>* values : {&wide.CostBasePerArea, &wide.CostPowKPerArea, &wide.CostSumKPerArea,
                                       &wide.CostTierMultPerArea, &wide.IncomeTierMultPerArea})
        values->push_back(values->back());
    EXPECT_EQ(wide.Validate(three), "ConfigStuffs.json: field \"DelayedUpgrades[0].Config.TierUpgradeDurationAreaK\": 2 "
                                    "entries, one per area (3) is expected");

    // The ad-for-equipment offer needs a level to raise and a range it can meet.
    for (const auto& [min, max] : {std::pair{0, 4}, std::pair{5, 4}}) {
        // The pairs break the range at either end: 0 is below the least allowed value of 1, and 5
        // is above the maximum of 4. Both give the same message.
        ConfigStuffs ranged = stuffs;
        ranged.PurchaseForAdLvlsTillNextTierMin = min;
        ranged.PurchaseForAdLvlsTillNextTierMax = max;
        EXPECT_EQ(ranged.Validate(area), "ConfigStuffs.json: field \"PurchaseForAdLvlsTillNextTierMin\": " + std::to_string(min) +
                                             " must lie between 1 and PurchaseForAdLvlsTillNextTierMax (4)");
    }

    json j = StuffsJson();
    // This conversion is given no area count, so the 2 in the message can come only from the other
    // arrays.
    j["CostSumKPerArea"] = {3};  // the arrays disagree among themselves
    EXPECT_NE(ErrorOf([&] { j.get<ConfigStuffs>(); }).find("\"CostSumKPerArea\": 1 entries, one per area (2)"),
              std::string::npos);
    j = AreaJson();
    j["LvlsInTier"] = 0;
    EXPECT_NE(ErrorOf([&] { j.get<ConfigArea>(); }).find("ConfigArea.json: field \"LvlsInTier\""), std::string::npos);
}

// A duration is the base times the factor of the tier times the factor of the area. For area 1 and
// tier 1 the upgrade takes 60 * 1.5 * 2 = 180 s, and a view takes off 10 * 2 * 2 = 40 s, since the
// area factor applies to both.
TEST(StuffsConfigsJsonTest, PostponementDurationsByAreaAndTier) {
    ConfigDelayedStuffUpgrade c;
    c.TierUpgradeDurationBase = 60;
    c.TierUpgradeDurationLevelK = {1, 1.5f};
    c.TierUpgradeDurationAreaK = {1, 2};
    c.RVDecreaseDurationBase = 10;
    c.RVViewDurationDecreaseAmountK = {1, 2};
    struct Row {
        int area, tier;
        Result result;
        long long tierMs, rvMs;
    };
    // Tier and area are treated differently past the end of their tables: tier 7 falls back to the
    // last factor, but area 2 is an error. Negative values are errors for both.
    const Row rows[] = {
        {0, 0, Result::Success, 60000, 10000},
        {1, 1, Result::Success, 180000, 40000},
        {1, 7, Result::Success, 180000, 40000},  // tiers past the table use its last factor
        {2, 0, Result::InvalidAreaIndex, 0, 0},
        {-1, 0, Result::InvalidAreaIndex, 0, 0},
        {0, -1, Result::InvalidLevel, 0, 0},
    };
    for (const Row& r : rows) {
        // Starting from 123 shows that a failed call writes 0 to its output and does not leave the
        // old value.
        std::chrono::milliseconds tier{123}, rv{123};
        EXPECT_EQ(c.CalculateTierUpgradeDuration(r.area, r.tier, tier), r.result);
        EXPECT_EQ(c.CalculateRVDecreaseDuration(r.area, r.tier, rv), r.result);
        EXPECT_EQ(tier.count(), r.tierMs) << r.area << "/" << r.tier;
        EXPECT_EQ(rv.count(), r.rvMs) << r.area << "/" << r.tier;
    }
}

}  // namespace
}  // namespace tapcast::features
