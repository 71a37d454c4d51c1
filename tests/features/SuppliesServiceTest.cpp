/*
 * Checks the supplies service directly, without running any commands through systems. It covers
 * the inventory counts, the running seconds, prices in both purchase modes, values that grow with
 * the area, and the repair of an older save. Each test prepares an IncomeWorld and must call Start
 * before it asks for the service.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "features/supplies/Services/SuppliesHelper.h"
#include "features/supplies/Services/SuppliesService.h"
#include "tests/features/IncomeTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::ESupplyId;

TEST(SuppliesServiceTest, NewGameHasOneEmptyRecordPerSupply) {
    IncomeWorld world;
    world.Start();
    ASSERT_EQ(world.Game().Supplies.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // In a new game a record's position equals its id.
        EXPECT_EQ(world.Game().Supplies[static_cast<std::size_t>(i)].Id, static_cast<ESupplyId>(i));
        EXPECT_EQ(world.Supplies().GetCount(static_cast<ESupplyId>(i)), 0);
    }
    EXPECT_FALSE(world.Supplies().IsAnyGoing());
    EXPECT_FALSE(world.Supplies().IsBulkPurchaseMode());
}

TEST(SuppliesServiceTest, RunningSecondsAddUpAndEndAtZero) {
    IncomeWorld world;
    world.Start();
    SuppliesService& supplies = world.Supplies();
    supplies.StartOrContinueGoing(ESupplyId::PassiveIncomeBoost, 300);
    supplies.StartOrContinueGoing(ESupplyId::PassiveIncomeBoost, 300);
    EXPECT_TRUE(supplies.IsGoing(ESupplyId::PassiveIncomeBoost));
    EXPECT_TRUE(supplies.IsAnyGoing());
    // Popping seconds returns true at the moment the boost ends. Here 300 + 300 - 599 leaves 1, so
    // it is still running.
    EXPECT_FALSE(supplies.TryPopSecsLeft(ESupplyId::PassiveIncomeBoost, 599));
    EXPECT_FLOAT_EQ(supplies.GetSecsLeft(ESupplyId::PassiveIncomeBoost), 1);
    // A long absence ends it at once, never below 0.
    EXPECT_TRUE(supplies.TryPopSecsLeft(ESupplyId::PassiveIncomeBoost, 7200));
    EXPECT_EQ(supplies.GetSecsLeft(ESupplyId::PassiveIncomeBoost), 0.f);
    EXPECT_FALSE(supplies.IsGoing(ESupplyId::PassiveIncomeBoost));
}

TEST(SuppliesServiceTest, InventoryNeverGoesBelowZero) {
    IncomeWorld world;
    world.Start();
    SuppliesService& supplies = world.Supplies();
    // Taking from an empty inventory reports false and leaves the count at 0.
    EXPECT_FALSE(supplies.TryDecreaseCountByOne(ESupplyId::Rewind1));
    supplies.AddCount(ESupplyId::Rewind1, 2);
    EXPECT_TRUE(supplies.TryDecreaseCountByOne(ESupplyId::Rewind1));
    EXPECT_TRUE(supplies.TryDecreaseCountByOne(ESupplyId::Rewind1));
    EXPECT_FALSE(supplies.TryDecreaseCountByOne(ESupplyId::Rewind1));
    EXPECT_EQ(supplies.GetCount(ESupplyId::Rewind1), 0);
}

TEST(SuppliesServiceTest, PricesFollowTheBulkModeAndReadinessCountsSinglePrices) {
    IncomeWorld world;
    world.Start();
    SuppliesService& supplies = world.Supplies();
    world.Game().Gold = 5;  // single price 5, bulk price 20
    EXPECT_TRUE(supplies.IsPurchaseCurrentReady(ESupplyId::Fireboost));
    supplies.SetBulkPurchaseMode(true);
    EXPECT_EQ(supplies.GetCurrentCost(ESupplyId::Fireboost), 20);
    EXPECT_FALSE(supplies.IsPurchaseCurrentReady(ESupplyId::Fireboost));
    EXPECT_TRUE(supplies.IsPurchaseSingleReady(ESupplyId::Fireboost));
    // The ready count goes by the single price even while bulk mode is on: 5 gold buys one of any
    // of the seven supplies, though no bulk. With 4 gold none is left.
    EXPECT_EQ(supplies.GetPurchaseReadyCount(), 7);
    world.Game().Gold = 4;
    EXPECT_EQ(supplies.GetPurchaseReadyCount(), 0);
}

TEST(SuppliesServiceTest, ValuesGrowByTheirStepPerArea) {
    IncomeWorld world;
    std::vector<ConfigSupply> all(7);
    all[static_cast<std::size_t>(ESupplyId::Fireboost)].Value = 2;
    all[static_cast<std::size_t>(ESupplyId::Fireboost)].ValueStepPerArea = 0.5f;
    all[static_cast<std::size_t>(ESupplyId::Rewind0)].Value = 0.1f;
    // The list is indexed by id, and it replaces the config before Start.
    world.Configs().Supplies = std::make_shared<ConfigSupplies>(5, std::move(all));
    world.Game().Area = 2;
    world.Start();
    // Area 2 adds two steps: 2 + 0.5 x 2 = 3.
    EXPECT_FLOAT_EQ(world.Supplies().GetValueForShop(ESupplyId::Fireboost), 3);
    // The two 9s have no effect here: for Fireboost the ad value equals the shop value.
    EXPECT_FLOAT_EQ(world.Supplies().GetValueForAd(ESupplyId::Fireboost, 9, 9), 3);
    // A rewind takes its ad value from the arguments and not from the config's 0.1: 0.2 + 0.05 x 2
    // = 0.3.
    EXPECT_FLOAT_EQ(world.Supplies().GetValueForAd(ESupplyId::Rewind0, 0.2f, 0.05f), 0.3f);
}

TEST(SuppliesServiceTest, ASaveFromBeforeASupplyGetsItsRecordAndAnUnknownIdIsAnError) {
    IncomeWorld world;
    world.Game().Supplies = SuppliesHelper::CreateSuppliesModels();
    world.Game().Supplies.pop_back();  // a save from before Rewind2
    world.Start();
    EXPECT_NO_THROW(world.Supplies().IsGoing(ESupplyId::Rewind1));
    EXPECT_FALSE(world.Supplies().IsGoing(ESupplyId::Rewind2));
    EXPECT_EQ(world.Supplies().GetCount(ESupplyId::Rewind2), 0);
    // 7 is the first value past the last supply. Start fills in missing supplies but makes no
    // record for an id like this.
    EXPECT_THROW(world.Supplies().IsGoing(static_cast<ESupplyId>(7)), std::out_of_range);
}

}  // namespace
}  // namespace tapcast::features::test
