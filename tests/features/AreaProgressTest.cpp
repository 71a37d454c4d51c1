/*
 * Checks the area progress service against sums worked out here from the level prices. Each test
 * builds an AreaWorld, sets what must be in place early, calls Start and reads the service back.
 * Progress is cached, so a direct write to the save shows up only after SetLevels, ForceUpdateAll
 * or a frame that carries a money change.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/AreaWorld.h"

namespace tapcast::features::test {
namespace {

// 3 areas of 10 levels, ReqLvlOffset 1, 17 items.
constexpr int kItems = 17;

// Adds the prices of the levels with both ends included; a range that starts past its end, such as
// 11 to 10 for an item still at its area's base, gives 0.
float PriceSum(StuffsCostService& cost, int from, int to) {
    float sum = 0;
    for (int l = from; l <= to; ++l) sum += cost.GetLvlCost(l);
    return sum;
}

TEST(AreaProgress, NewGameIsInTheFirstAreaWithNoRewardPending) {
    AreaWorld world;
    world.Start();
    EXPECT_EQ(world.AreaSvc().Area(), 0);
    EXPECT_TRUE(world.AreaSvc().IsRelocateRewardGiven());
    EXPECT_EQ(world.Frame().rewardScreenAsked, 0);
    EXPECT_FLOAT_EQ(world.AreaSvc().TotalMoneyInArea(), kItems * PriceSum(world.Cost(), 1, 9));
    EXPECT_EQ(world.AreaSvc().TotalLvlsInArea(), kItems * 10);
}

struct ProgressCase {
    const char* name;
    int area;
    std::vector<int> lvls;  // one per item; the rest take the last
    float money;
};

class AreaProgressCases : public ::testing::TestWithParam<ProgressCase> {};

// Spent money plus money held against the area's price, or bought levels against the
// area's levels, whichever is higher, at most 1.
TEST_P(AreaProgressCases, FollowsMoneySpentAndLevelsBought) {
    const ProgressCase& c = GetParam();
    AreaWorld world;
    // The area goes in before Start, which loads it; money and levels go in after, and SetLevels
    // comes last because it triggers the recount.
    world.Game().Area = c.area;
    world.Start();
    std::vector<int> lvls(kItems, c.lvls.back());
    std::copy(c.lvls.begin(), c.lvls.end(), lvls.begin());
    world.Game().Money = c.money;
    world.SetLevels(lvls);

    const int base = c.area * 10;
    float spent = 0;
    int bought = 0;
    for (int lvl : lvls) {
        spent += PriceSum(world.Cost(), base + 1, lvl);
        // The two measures count differently: in area 2 the base is 20, so an item at 25 has paid
        // five prices, 21 to 25, but counts 4 levels, and an item still at 20 would count -1.
        bought += lvl - base - 1;
    }
    const float total = kItems * PriceSum(world.Cost(), base + 1, base + 9);
    EXPECT_FLOAT_EQ(world.AreaSvc().CurrSpentMoney(), spent);
    EXPECT_EQ(world.AreaSvc().CurrLvlsPurchased(), bought);
    const float m = (spent + c.money) / total;
    const float v = static_cast<float>(bought) / (kItems * 10);
    EXPECT_FLOAT_EQ(world.AreaSvc().CachedProgress(), std::min(std::max(m, v), 1.0f)) << c.name;
}

// Tests are named by index because the case names hold spaces and a colon, which GoogleTest does
// not accept; the readable name is printed when the progress check fails.
INSTANTIATE_TEST_SUITE_P(
    Table, AreaProgressCases,
    ::testing::Values(ProgressCase{"all at base: levels count minus one each", 0, {0}, 50},
                      ProgressCase{"some bought", 0, {5, 3, 1}, 0}, ProgressCase{"money ahead", 0, {2}, 2000},
                      ProgressCase{"levels ahead", 1, {19, 19, 19, 19, 10}, 0},
                      ProgressCase{"capped at one", 1, {20}, 1e9f}, ProgressCase{"last area", 2, {25, 21}, 10}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// At level 10 in area 1 an item has paid nothing and counts 10 - 10 - 1 = -1, so the level ratio
// is -17 / 170 = -0.1 and the money held decides.
TEST(AreaProgress, EveryItemAtTheBaseLevelGivesTheMoneyRatio) {
    AreaWorld world;
    world.Game().Area = 1;
    world.Start();
    world.Game().Money = 100;
    world.SetAllLevels(10);
    EXPECT_EQ(world.AreaSvc().CurrLvlsPurchased(), -kItems);
    EXPECT_FLOAT_EQ(world.AreaSvc().CachedProgress(), 100 / world.AreaSvc().TotalMoneyInArea());
}

TEST(AreaProgress, RecomputedOnlyInFramesWithAMoneyChange) {
    AreaWorld world;
    world.Start();
    const float before = world.AreaSvc().CachedProgress();
    world.Game().Money += 1000;
    // The direct write to Money raises no event, so this frame leaves the cache as it was; the
    // next one adds the event by hand.
    world.Frame();
    EXPECT_FLOAT_EQ(world.AreaSvc().CachedProgress(), before);
    world.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::MoneyChangedEvent>().Add().Delta = 1000; });
    EXPECT_GT(world.AreaSvc().CachedProgress(), before);
}

TEST(AreaProgress, PurchasesRaiseTheSpentMoney) {
    AreaWorld world;
    world.Start();
    world.Game().Money = 1e6f;
    const float spentBefore = world.AreaSvc().CurrSpentMoney();
    const float price = world.Cost().GetLvlCost(2);
    world.Frame([](plix::PlixSignalsContext& s) {
        StuffPurchaseCmd& cmd = s.Get<StuffPurchaseCmd>().Add();
        cmd.Id = shell::EStuffId::House;
        cmd.LvlCount = 1;
    });
    EXPECT_EQ(world.Stuffs().GetStuffLvl(shell::EStuffId::House), 2);
    EXPECT_FLOAT_EQ(world.AreaSvc().CurrSpentMoney(), spentBefore + price);
}

TEST(AreaProgress, ComparesAreaAndProgress) {
    AreaWorld world;
    world.Game().Area = 1;
    world.Start();
    world.Game().Money = world.AreaSvc().TotalMoneyInArea() / 2;
    world.AreaSvc().ForceUpdateAll();
    const float p = world.AreaSvc().CachedProgress();
    // The area is compared first: an earlier area passes even at full progress, and a later one
    // fails even at 0.
    EXPECT_TRUE(world.AreaSvc().IsCurrProgressBiggerOrEqualThan(0, 1.0f));
    EXPECT_TRUE(world.AreaSvc().IsCurrProgressBiggerOrEqualThan(1, p));
    EXPECT_FALSE(world.AreaSvc().IsCurrProgressBiggerOrEqualThan(1, p + 0.01f));
    EXPECT_FALSE(world.AreaSvc().IsCurrProgressBiggerOrEqualThan(2, 0));
}

TEST(AreaProgress, SavedAreaPastTheLastIsClampedAtStart) {
    AreaWorld world;
    world.Game().Area = 7;
    world.Start();
    EXPECT_EQ(world.Game().Area, 2);
    EXPECT_EQ(world.AreaSvc().Area(), 2);
}

TEST(AreaProgress, RelocationRewardIsTheFirstLevelPriceTimesTheAreaFactor) {
    AreaWorld world;
    world.Area().RewardForAreaChangeStuffMinCostCountByArea = {0, 3};  // area 2 takes the last
    world.Start();
    // An area's first level is area * 10 + 1, hence 11 and 21 below; the factor of 0 makes area 0
    // pay nothing.
    EXPECT_FLOAT_EQ(world.AreaSvc().GetMoneyForAreaRelocate(0), 0);
    EXPECT_FLOAT_EQ(world.AreaSvc().GetMoneyForAreaRelocate(1), world.Cost().GetLvlCost(11) * 3);
    EXPECT_FLOAT_EQ(world.AreaSvc().GetMoneyForAreaRelocate(2), world.Cost().GetLvlCost(21) * 3);
}

}  // namespace
}  // namespace tapcast::features::test
