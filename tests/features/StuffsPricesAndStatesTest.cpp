/*
 * Checks level prices and purchasing states against numbers worked out by hand, on three areas of
 * ten levels with tiers of five. A test sets its configs and upgrades, calls Start, and then
 * changes levels or money. Money written straight into the model does not reach the cached states
 * by itself, so they are refreshed before they are read. The costs in the expected states are
 * whole numbers a float holds exactly, so they can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/features/StuffsWorld.h"

namespace tapcast::features {
namespace {

using shell::EStuffId;
using S = EStuffPurchasingState;

// The cast back to the enum lets several flags stand in an expected state just as one flag does;
// without it the result would be an int.
constexpr S operator|(S a, S b) { return static_cast<S>(static_cast<int>(a) | static_cast<int>(b)); }

class StuffsPricesTest : public ::testing::Test {
protected:
    test::StuffsWorld world;
};

// Base 10/100/1000, power 2/2/1, slope 3/30/300, tier factor 2/4/8, area factors 1/4/16:
// m * (slope * l) + (areaFactor * (m * power^l) + base), m = tierFactor * t from tier 1.
TEST_F(StuffsPricesTest, PriceOfALevelByTable) {
    world.Start();
    struct Row {
        int lvl;
        float price;
    };
    // Level 15 traced: area 1, l = 5, tier 1, so m = 4 and the price is 4 * 150 + 4 * (4 * 32) +
    // 100 = 1212. Level 4 still has m = 1, 12 + 16 + 10 = 38; at level 5 m becomes 2, hence the
    // jump to 104.
    const Row rows[] = {
        {1, 15},    {2, 20},   {3, 27}, {4, 38}, {5, 104}, {6, 174},
        {10, 104},  // an area's first level: areaFactor + base
        {15, 1212}, {20, 1016}, {29, 22728},
        {30, 0}, {-1, 0},  // outside the game
        {0, 204},  // the unlock price: levels 1 to 5
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(world.Cost().GetLvlCost(r.lvl), r.price) << "level " << r.lvl;
}

TEST_F(StuffsPricesTest, ShortPerAreaTablesServeLaterAreasWithTheirLastEntry) {
    world.Configs().Area->SetIncomeMults({1, 4});
    world.Configs().Stuffs->CostBasePerArea = {10};
    world.Start();
    // Level 20 opens area 2, which neither table reaches: the last entries, 4 and 10, stand in
    // where the full tables give 16 + 1000.
    EXPECT_FLOAT_EQ(world.Cost().GetLvlCost(20), 4 + 10);
    EXPECT_FLOAT_EQ(world.Services().Get<StuffsIncomeService>().GetTotalIncome(20), 4 * 28);
}

TEST_F(StuffsPricesTest, NextStepPriceOfLockedMiddleAndLastItems) {
    world.Start();
    world.SetLevels({29, 4, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(world.Cost().GetNextLvlCost(EStuffId::Mic), 204);
    EXPECT_FLOAT_EQ(world.Cost().GetNextLvlCost(EStuffId::Car), 104);
    EXPECT_FLOAT_EQ(world.Cost().GetNextLvlCost(EStuffId::House), 0);
}

TEST_F(StuffsPricesTest, PricesCarryThePriceFactorUpgrade) {
    world.Game().Upgrades.resize(16);
    for (int i = 0; i < 16; ++i) world.Game().Upgrades[static_cast<std::size_t>(i)].Id = static_cast<shell::EUpgradeId>(i);
    world.Game().Upgrades[static_cast<std::size_t>(shell::EUpgradeId::StuffsCost)].Lvl = 1;  // halves prices
    world.Start();
    EXPECT_FLOAT_EQ(world.Cost().GetLvlCost(1), 7.5f);
    EXPECT_FLOAT_EQ(world.Cost().GetLvlCost(0), 102);
    // A refresh must not apply the factor twice: level 10 costs 104 / 2 = 52, not 26.
    world.Cost().ForceUpdateAllLvlsCosts();
    EXPECT_FLOAT_EQ(world.Cost().GetLvlCost(10), 52);
}

class StuffsStatesTest : public ::testing::Test {
protected:
    StuffPurchasingStateDTO StateWith(float money, EStuffId id) {
        world.Game().Money = money;
        world.State().ForceUpdateState(id);
        return world.State().GetStuffPurchasingState(id);
    }

    test::StuffsWorld world;
};

TEST_F(StuffsStatesTest, SingleModeBuysOneLevelWhenMoneyEqualsItsPrice) {
    world.Start();
    // The last field is the distance to the next tier boundary, 5 - 1 = 4. The next level's price
    // is given even when the money falls short.
    EXPECT_EQ(StateWith(20, EStuffId::House), (StuffPurchasingStateDTO{S::PurchasePossible, 1, 20, 4}));
    EXPECT_EQ(StateWith(19.9f, EStuffId::House), (StuffPurchasingStateDTO{S::None, 0, 20, 4}));
}

TEST_F(StuffsStatesTest, ALockedItemIsBoughtAsItsWholeFirstTierOrNotAtAll) {
    world.Start();
    EXPECT_EQ(StateWith(203, EStuffId::Mic), (StuffPurchasingStateDTO{S::InitialLock, 0, 204, 5}));
    const auto& cache = world.State().CacheOf(EStuffId::Mic);
    EXPECT_EQ(cache.MaxLvl, 0);
    EXPECT_FLOAT_EQ(cache.MaxCost, 0);
    EXPECT_FLOAT_EQ(cache.MaxNextCost, 204);
    EXPECT_EQ(StateWith(204, EStuffId::Mic), (StuffPurchasingStateDTO{S::PurchasePossible | S::InitialLock, 5, 204, 5}));
}

TEST_F(StuffsStatesTest, CapsGiveTheirFlagsWhenNothingCanBeBought) {
    world.Start();
    world.SetLevels(std::vector<int>(17, 9));  // the area's last level, neighbours alike
    EXPECT_EQ(StateWith(1e9f, EStuffId::Car), (StuffPurchasingStateDTO{S::AreaLock, 0, 104, 1}));

    world.Game().Area = 2;
    // Level 29 has no next level, so count, price and distance are all 0. The flags add up; one
    // cap does not hide another.
    world.SetLevels(std::vector<int>(17, 29));
    EXPECT_EQ(StateWith(1e9f, EStuffId::Car), (StuffPurchasingStateDTO{S::AreaLock | S::NarrativeLock | S::MaxLevel, 0, 0, 0}));
}

TEST_F(StuffsStatesTest, ALaggingNeighbourHoldsItsTypeTwoTiersAbove) {
    world.Start();
    // Mic and Light locked: Equipment may rise to 2 * 5 - 1 = 9.
    EXPECT_EQ(world.State().CacheOf(EStuffId::Cam).MaxNeighborsLvl, 9);
    world.SetLevels({1, 1, 1, 1, 1, 9, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    // Level 10 lies past both limits of 9, the neighbour cap and the end of area 0, so both flags
    // are set.
    EXPECT_EQ(StateWith(1e9f, EStuffId::Cam), (StuffPurchasingStateDTO{S::AreaLock | S::NeighbourLock, 0, 104, 1}));
}

TEST_F(StuffsStatesTest, BulkModeBuysEveryAffordableLevelUpToTheCaps) {
    world.Start();
    world.Game().IsStuffsPurchaseBulkMode = true;
    // Levels 2 to 4 cost 20 + 27 + 38 = 85; MaxNextCost adds level 5 to that sum, 85 + 104 = 189.
    EXPECT_EQ(StateWith(85, EStuffId::House), (StuffPurchasingStateDTO{S::PurchasePossible, 3, 85, 4}));
    EXPECT_FLOAT_EQ(world.State().CacheOf(EStuffId::House).MaxNextCost, 189);
    // The mode is read at each call, without a refresh.
    world.Game().IsStuffsPurchaseBulkMode = false;
    EXPECT_EQ(world.State().GetStuffPurchasingState(EStuffId::House), (StuffPurchasingStateDTO{S::PurchasePossible, 1, 20, 4}));
    // The tier cap: the next boundary may be reached, not passed.
    world.Game().IsStuffsPurchaseBulkMode = true;
    EXPECT_EQ(StateWith(1e6f, EStuffId::House), (StuffPurchasingStateDTO{S::PurchasePossible, 4, 189, 4}));
}

// House held one below its boundary (4, level 5 held): the next step is level 6, and the tier
// cap counts from the held level.
TEST_F(StuffsStatesTest, ARunningPostponementShowsBesideAPossiblePurchase) {
    world.Start();
    world.SetLevels({4, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    world.Game().StuffDelayedUpgrades[0].UpgradeTimer = 30;
    world.Game().StuffDelayedUpgrades[0].PendingLevels = 1;
    // House still stands at 4, so the distance is 5 - 4 = 1, although the price is already that of
    // level 6.
    EXPECT_EQ(StateWith(174, EStuffId::House), (StuffPurchasingStateDTO{S::PurchasePossible | S::DelayedUpgrade, 1, 174, 1}));
    EXPECT_EQ(StateWith(173, EStuffId::House), (StuffPurchasingStateDTO{S::DelayedUpgrade, 0, 174, 1}));
    EXPECT_EQ(world.State().CacheOf(EStuffId::House).MaxTierLvl, 10);
}

TEST_F(StuffsStatesTest, MoneyInsideTheWindowLeavesTheCacheAlone) {
    world.Start();
    // The cache keeps the bulk reach even in single mode. It stays valid from MaxCost up to, but
    // not including, MaxNextCost, here 20 to 47; falling below that range breaks it as well.
    world.Game().Money = 30;  // House: 20 buys one, 47 buys two
    world.State().ForceUpdateAllStates();
    world.Game().Money = 46;
    EXPECT_FALSE(world.State().UpdateStateOnMoneyChanged(EStuffId::House));
    world.Game().Money = 47;
    EXPECT_TRUE(world.State().UpdateStateOnMoneyChanged(EStuffId::House));
    EXPECT_EQ(world.State().CacheOf(EStuffId::House).MaxLvl, 3);
    world.Game().Money = 10;
    EXPECT_TRUE(world.State().UpdateStateOnMoneyChanged(EStuffId::House));
    EXPECT_EQ(world.State().CacheOf(EStuffId::House).MaxLvl, 1);
}

TEST(StuffsStateHashTest, ZerosAndNotANumbersHashAlikeTheTierCapNotAtAll) {
    StuffsPurchasingStateService::Cache a, b;
    a.MaxCost = 0.f;
    b.MaxCost = -0.f;
    EXPECT_EQ(StuffsPurchasingStateService::Hash(a), StuffsPurchasingStateService::Hash(b));
    // 0.f equals -0.f although their sign bits differ, and a NaN does not even equal itself, so
    // hashing the raw bits would report changes where there are none.
    a.MaxNextCost = std::numeric_limits<float>::quiet_NaN();
    b.MaxNextCost = -std::numeric_limits<float>::quiet_NaN();
    b.MaxTierLvl = 40;
    EXPECT_EQ(StuffsPurchasingStateService::Hash(a), StuffsPurchasingStateService::Hash(b));
    b.MaxNeighborsLvl = 1;
    EXPECT_NE(StuffsPurchasingStateService::Hash(a), StuffsPurchasingStateService::Hash(b));
}

}  // namespace
}  // namespace tapcast::features
