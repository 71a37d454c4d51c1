/*
 * Runs progress fills on a frame host with a fixed frame time and checks the exact series of
 * reports: zero, then the elapsed time divided by the timeout after each wait of 0.1 s, then
 * exactly one. Fill starts a task and steps the host until it ends, since the waits pass only as
 * frames do. Step works out the expected values with the same float arithmetic.
 */
#include "modules/logger/ProgressFiller.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"

namespace tapcast::modules {
namespace {

using platform::FrameHost;
using platform::FrameHostSettings;

// A fixed frame time makes the waits independent of the real clock; 0.1 s is about six frames.
FrameHostSettings At60() {
    FrameHostSettings s;
    s.simulatedDelta = 1.0 / 60;
    return s;
}

// Runs a fill to its end and gives what it reported.
std::vector<float> Fill(FrameHost& host, ProgressFiller& filler, float timeout) {
    std::vector<float> got;
    auto fill = filler.StartFillCbProgressAsync([&](float p) { got.push_back(p); }, timeout);
    fill.Start();
    // The limit is about 166 s of frame time, so a fill that never ends fails the next check
    // instead of hanging.
    host.StepUntil([&] { return fill.IsDone(); }, 10'000);
    EXPECT_TRUE(fill.IsDone());
    return got;
}

// The float sum of `steps` times 0.1, divided as the filler divides it.
float Step(int steps, float timeout) {
    // The sum is built by repeated adding to keep its rounding: ten times 0.1f gives 1.0000001 and
    // not 1.
    float elapsed = 0;
    for (int i = 0; i < steps; ++i) elapsed += 0.1f;
    return elapsed / timeout;
}

TEST(ProgressFiller, ReportsZeroThenEveryTenthOfASecondThenOne) {
    struct Case {
        const char* name;
        float timeout;
        std::vector<float> reports;
    };
    // A further step runs as long as the elapsed time is below the timeout. For 0.25 s, 0.2 is
    // still below it, so a third step reports 0.3 / 0.25 = 1.2 before the final 1.
    const Case cases[] = {
        {"one second: ten steps ending a little above 1", 1.0f,
         {0, Step(1, 1), Step(2, 1), Step(3, 1), Step(4, 1), Step(5, 1), Step(6, 1), Step(7, 1), Step(8, 1),
          Step(9, 1), 1.0000001f, 1}},
        {"a quarter: the step before the last passes 1", 0.25f, {0, 0.4f, 0.8f, 1.2f, 1}},
        {"zero: no step", 0.0f, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host(At60());
        ProgressFiller filler;
        const std::vector<float> got = Fill(host, filler, c.timeout);
        ASSERT_EQ(got.size(), c.reports.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.reports[i]) << "report " << i;
        // Every step waits at least 0.1 s of frame time.
        EXPECT_GE(host.Time() + 1e-9, 0.1 * static_cast<double>(got.size() - 2));
    }
}

TEST(ProgressFiller, FiveSecondsTakeFiftyOneSteps) {
    FrameHost host(At60());
    ProgressFiller filler;
    const std::vector<float> got = Fill(host, filler, 5.0f);
    ASSERT_EQ(got.size(), 53u);  // 0, 51 steps, 1
    // Fifty float steps add up to slightly less than 5, so one more step runs and reports about
    // 5.1 / 5 = 1.02.
    EXPECT_NEAR(got[50], 0.9999995f, 1e-6f);
    EXPECT_NEAR(got[51], 1.0199995f, 1e-6f);
    EXPECT_EQ(got[52], 1.0f);
    EXPECT_GE(host.Time(), 5.0);
}

TEST(ProgressFiller, StopEndsTheRunningStepWithOneMoreReportThenOne) {
    FrameHost host(At60());
    ProgressFiller filler;
    std::vector<float> got;
    auto fill = filler.StartFillCbProgressAsync([&](float p) { got.push_back(p); }, 10.0f);
    fill.Start();
    host.StepUntil([&] { return got.size() == 3; }, 10'000);  // 0, 0.01, 0.02: the third wait runs
    // Two frames are about 0.033 s, which leaves the third wait unfinished when Stop is called.
    host.StepFrames(2);
    filler.Stop();
    EXPECT_FALSE(filler.IsFilling());
    host.StepUntil([&] { return fill.IsDone(); }, 10'000);
    ASSERT_EQ(got.size(), 5u);
    // Stop does not cut the running wait short: it still reports 0.3 / 10 = 0.03, and only then
    // does the loop end with 1.
    EXPECT_FLOAT_EQ(got[3], 0.03f);
    EXPECT_EQ(got[4], 1.0f);
}

TEST(ProgressFiller, RunsWithoutACallback) {
    FrameHost host(At60());
    ProgressFiller filler;
    auto fill = filler.StartFillCbProgressAsync(nullptr, 0.3f);
    fill.Start();
    host.StepUntil([&] { return fill.IsDone(); }, 10'000);
    EXPECT_TRUE(fill.IsDone());
    // A task that failed is done as well, so only Result shows that the missing callback caused no
    // exception.
    EXPECT_NO_THROW(fill.Result());
}

}  // namespace
}  // namespace tapcast::modules
