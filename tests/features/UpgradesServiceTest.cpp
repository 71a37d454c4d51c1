/*
 * Checks the arithmetic of upgrade prices and values, then the service that caches them per id.
 * The static CostAt and ValueAt are tried on hand-made configs, without a world. The remaining
 * tests start an IncomeWorld, whose Start fits the saved upgrade list to the ids, and then read
 * levels, prices, values and purchase readiness through the service.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesHelper.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "tests/features/IncomeTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::EUpgradeId;

// The price grows by a fixed step: base + lvl * delta, so Linear(10, 5) gives 10, 15, 20.
ConfigUpgrade Linear(int base, float delta) {
    ConfigUpgrade c;
    c.LvlsCount = 10;
    c.CostBase = base;
    c.CostDelta = delta;
    return c;
}

// The expected prices follow (delta^(lvl + 1) - 1) * mult + offset. Delta 2 and mult 10 give 1, 3,
// 7 times 10; delta 3 with offset 4 gives 2 + 4, 8 + 4, 26 + 4.
ConfigUpgrade Exponential(float delta, float mult, float offset) {
    ConfigUpgrade c;
    c.LvlsCount = 10;
    c.CostDelta = delta;
    c.CostExtraMult = mult;
    c.CostExtraOffset = offset;
    return c;
}

TEST(UpgradesServiceTest, PriceOfEachLevel) {
    struct Case {
        const char* name;
        ConfigUpgrade config;
        std::vector<int> costs;  // levels 0, 1, 2, ...
    };
    // The last row pins the rounding: 2.5 becomes 2 and 4.5 becomes 4, where rounding halves up
    // would give 3 and 5.
    const Case cases[] = {
        {"linear", Linear(10, 5), {10, 15, 20}},
        {"exponential", Exponential(2, 10, 0), {10, 30, 70}},
        {"exponential with offset", Exponential(3, 1, 4), {6, 12, 30}},
        {"halves to even", Linear(2, 0.5f), {2, 2, 3, 4, 4, 4}},  // 2, 2.5, 3, 3.5, 4, 4.5
    };
    for (const Case& c : cases)
        for (std::size_t lvl = 0; lvl < c.costs.size(); ++lvl)
            EXPECT_EQ(UpgradesService::CostAt(c.config, static_cast<int>(lvl)), c.costs[lvl]) << c.name << " level " << lvl;
}

TEST(UpgradesServiceTest, ValueOfEachLevel) {
    ConfigUpgrade adding;
    adding.ValueBase = 1;
    adding.ValueDelta = 0.25f;
    ConfigUpgrade multiplying = adding;
    multiplying.IsValueDeltaMultiplying = true;
    multiplying.ValueDelta = 1.5f;
    EXPECT_FLOAT_EQ(UpgradesService::ValueAt(adding, 0), 1);
    EXPECT_FLOAT_EQ(UpgradesService::ValueAt(adding, 4), 2);
    EXPECT_FLOAT_EQ(UpgradesService::ValueAt(multiplying, 0), 1);
    // 1 * 1.5 * 1.5; adding the step twice would give 4 instead. At level 0 both modes return the
    // base.
    EXPECT_FLOAT_EQ(UpgradesService::ValueAt(multiplying, 2), 2.25f);
}

TEST(UpgradesServiceTest, NewGameIsNeutralAndLevelsRefreshTheCaches) {
    IncomeWorld world;
    world.Start();
    UpgradesService& upgrades = world.Upgrades();
    ASSERT_EQ(world.Game().Upgrades.size(), 16u);
    for (int i = 0; i < upgrades.IdsCount(); ++i) {
        const auto id = static_cast<EUpgradeId>(i);
        EXPECT_EQ(upgrades.GetLvl(id), 0);
        EXPECT_EQ(upgrades.GetCost(id), 10);
        EXPECT_EQ(upgrades.GetValue(id), 1.f);
    }
    // One call has to move the level and both cached numbers, price and value, or the getters
    // would disagree.
    upgrades.AddLvlWithCostAndValueUpdate(EUpgradeId::HoldMax);
    EXPECT_EQ(upgrades.GetLvl(EUpgradeId::HoldMax), 1);
    EXPECT_EQ(upgrades.GetCost(EUpgradeId::HoldMax), 15);
    EXPECT_EQ(upgrades.GetValue(EUpgradeId::HoldMax), 2.f);
}

TEST(UpgradesServiceTest, ReadinessNeedsThePriceAndALevelLeft) {
    IncomeWorld world;
    world.Start();
    UpgradesService& upgrades = world.Upgrades();
    EUpgradeId first{};
    EXPECT_FALSE(upgrades.TryGetFistPurchaseReady(first));
    EXPECT_EQ(first, EUpgradeId::PassiveIncome0);
    EXPECT_EQ(upgrades.GetPurchaseReadyCount(), 0);

    world.Game().Gold = 10;  // exactly the level-0 price
    EXPECT_TRUE(upgrades.IsPurchaseReady(EUpgradeId::MoneyGift).IsReady);
    // Each upgrade is compared with the full 10 gold on its own; buying all sixteen would take
    // 160.
    EXPECT_EQ(upgrades.GetPurchaseReadyCount(), 16);

    for (int i = 0; i < 5; ++i) upgrades.AddLvlWithCostAndValueUpdate(EUpgradeId::PassiveIncome0);  // LvlsCount 5
    // Plenty of gold leaves the level cap as the one reason for the refusal below.
    world.Game().Gold = 1000;
    const UpgradesService::PurchaseReadiness maxed = upgrades.IsPurchaseReady(EUpgradeId::PassiveIncome0);
    EXPECT_FALSE(maxed.IsReady);
    EXPECT_TRUE(maxed.IsLvlMax);
    EXPECT_EQ(upgrades.GetPurchaseReadyCount(), 15);
    ASSERT_TRUE(upgrades.TryGetFistPurchaseReady(first));
    // The search goes in id order, so with id 0 maxed it stops at the next one.
    EXPECT_EQ(first, EUpgradeId::TapIncome0);
}

TEST(UpgradesServiceTest, SavedLevelsAreFittedToTheIdsAndKept) {
    IncomeWorld world;
    world.Game().Upgrades = {UpgradesHelper::CreateUpgradeModel(0), UpgradesHelper::CreateUpgradeModel(1)};
    // Set before Start, so the cached value must be built from the saved level.
    world.Game().Upgrades[1].Lvl = 3;
    world.Start();
    ASSERT_EQ(world.Game().Upgrades.size(), 16u);
    EXPECT_EQ(world.Upgrades().GetLvl(EUpgradeId::TapIncome0), 3);
    // 1 doubled three times; a step of 1 added per level would give 4.
    EXPECT_EQ(world.Upgrades().GetValue(EUpgradeId::TapIncome0), 8.f);
    EXPECT_EQ(world.Game().Upgrades[15].Id, EUpgradeId::PiggyMax);
    EXPECT_EQ(world.Game().Upgrades[15].Lvl, 0);

    // A list longer than the ids is cut to 16 from the end, and the entries that stay keep their
    // levels.
    std::vector<shell::ModelUpgrade> longer(20);
    longer[2].Lvl = 4;
    UpgradesHelper::CreateUpgradesModel(longer);
    EXPECT_EQ(longer.size(), 16u);
    EXPECT_EQ(longer[2].Lvl, 4);
}

}  // namespace
}  // namespace tapcast::features::test
