/*
 * Checks the fireboost's stored state through its service alone, with no frames run: the
 * multiplier, the seconds left and the gift flag. Each test builds its own world and calls Start
 * before it uses the service; values meant as saved ones go into the game model before that.
 */
#include <gtest/gtest.h>

#include "features/fireboost/Services/FireboostService.h"
#include "tests/features/IncomeTestSupport.h"

namespace tapcast::features::test {
namespace {

TEST(FireboostServiceTest, StartsStoppedEvenWithSavedSeconds) {
    IncomeWorld world;
    world.Game().FireboostSecsLeft = 120;
    world.Game().FireboostMult = 3;
    world.Start();
    EXPECT_EQ(world.Fireboost().State(), FireboostService::EState::Stop);
    EXPECT_FALSE(world.Fireboost().IsGoing());
    EXPECT_EQ(world.Fireboost().CurrentSecsLeft(), 120.f);
    // Stopped, it does not raise passive income.
    EXPECT_EQ(world.Income().PassiveFull(), world.Income().PassiveUpgraded());
}

TEST(FireboostServiceTest, TheHighestMultiplierWinsAndSecondsAddUp) {
    IncomeWorld world;
    world.Start();
    FireboostService& fireboost = world.Fireboost();
    fireboost.SetOrExtend(60, 2);
    fireboost.SetOrExtend(30, 3);
    EXPECT_EQ(fireboost.CurrentMult(), 3.f);
    EXPECT_EQ(fireboost.CurrentSecsLeft(), 90.f);
    // The weaker 1.5 leaves the 3 in place, but its seconds still add: 60 + 30 + 60 = 150.
    fireboost.SetOrExtend(60, 1.5f);
    EXPECT_EQ(fireboost.CurrentMult(), 3.f);
    EXPECT_EQ(fireboost.CurrentSecsLeft(), 150.f);
}

TEST(FireboostServiceTest, SecondsEndAtZero) {
    IncomeWorld world;
    world.Start();
    FireboostService& fireboost = world.Fireboost();
    fireboost.SetOrExtend(600, 2);
    EXPECT_FALSE(fireboost.TryPopSecsLeft(599.5f));
    // The pop before left 600 - 599.5 = 0.5 s, so this one reaches the end: it returns true and
    // the rest is held at 0 instead of going negative.
    EXPECT_TRUE(fireboost.TryPopSecsLeft(3600));
    EXPECT_EQ(fireboost.CurrentSecsLeft(), 0.f);
    fireboost.ResetMult();
    EXPECT_EQ(fireboost.CurrentMult(), 0.f);
    EXPECT_FALSE(fireboost.IsGiftActivated());
    fireboost.SetGiftActivated();
    EXPECT_TRUE(world.Game().IsFireboostGiftActivated);
}

}  // namespace
}  // namespace tapcast::features::test
