/*
 * Checks the timer on its own, with seconds added by hand: reaching the target, popping periods
 * and resetting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/shell/time/Timer.h"

namespace tapcast::shell {
namespace {

// 25 s hold two periods of 10 with 5 left over, and the refused third pop takes nothing. Adding 5
// makes exactly 10, which is enough to pop.
TEST(TimerTest, TryPopTargetDelayTakesOnePeriodPerCallAndKeepsTheRest) {
    Timer timer(10);
    timer.Add(25);
    EXPECT_TRUE(timer.TryPopTargetDelay());
    EXPECT_TRUE(timer.TryPopTargetDelay());
    EXPECT_FALSE(timer.TryPopTargetDelay());
    EXPECT_DOUBLE_EQ(timer.Secs(), 5);
    timer.Add(5);
    EXPECT_TRUE(timer.TryPopTargetDelay());
    EXPECT_DOUBLE_EQ(timer.Secs(), 0);
}

TEST(TimerTest, WithoutTargetPopOfTargetFailsAndTheTargetCountsAsPassed) {
    Timer timer;
    EXPECT_DOUBLE_EQ(timer.TargetDelay(), 0);
    EXPECT_TRUE(timer.IsTargetDelayPassed());
    try {
        // Without a throw, the next line fails the test.
        timer.TryPopTargetDelay();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Target delay is not set for this timer");
    }
}

TEST(TimerTest, TargetPassedAtTheTargetNotBefore) {
    struct Case {
        double secs;
        bool passed;
    };
    for (const Case c : std::vector<Case>{{0, false}, {9.999, false}, {10, true}, {10.001, true}}) {
        Timer timer(10);
        timer.Add(c.secs);
        EXPECT_EQ(timer.IsTargetDelayPassed(), c.passed) << c.secs;
    }
}

// Unlike a pop of the target, this takes all 7.5 s at once, though they hold two periods of 3; the
// target itself stays set.
TEST(TimerTest, PopAndResetReturnsTheSecondsAndStartsAgain) {
    Timer timer(3);
    timer.Add(7.5);
    EXPECT_DOUBLE_EQ(timer.PopAndReset(), 7.5);
    EXPECT_DOUBLE_EQ(timer.Secs(), 0);
    EXPECT_DOUBLE_EQ(timer.TargetDelay(), 3);
}

}  // namespace
}  // namespace tapcast::shell
