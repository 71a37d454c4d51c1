// Waiting tasks cost the frame loop nothing on the heap: every wait lives in its task's frame.

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "platform/frame/FrameHost.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {
namespace {

// Each wait here loops or never comes true, so the number of waiting tasks stays constant while
// allocations are counted.
TEST(TasksAlloc, FramesWithWaitingTasksAllocateNothing) {
    FrameHostSettings settings;
    settings.simulatedDelta = 0.01;
    FrameHost host(settings);
    CancellationSource source;
    int ticks = 0;
    struct Ticker : IFrameComponent {
        int* n;
        void Update() override { ++*n; }
    } ticker;
    ticker.n = &ticks;
    host.Add(ticker);
    host.AddHook(FrameHook::Layout, [&] { ++ticks; });

    for (int i = 0; i < 50; ++i) {
        // The closure is a temporary that dies with this statement, so the token goes in as a
        // parameter, which the coroutine frame keeps.
        [](CancellationToken token) -> Task<> {
            while (true) co_await NextFrame(token);
        }(source.Token()).Forget();
        [](CancellationToken token) -> Task<> {
            while (true) co_await Delay(0.05, token);
        }(source.Token()).Forget();
        [](CancellationToken token, int& ticks) -> Task<> {
            // ticks only grows from 0, so the predicate is tested again and again and never ends
            // the wait.
            co_await WaitUntil([&] { return ticks < 0; }, token);
        }(source.Token(), ticks).Forget();
        [](CancellationToken token) -> Task<> {
            while (true) co_await EndOfFrame(token);
        }(source.Token()).Forget();
    }
    host.StepFrames(10);  // warm up
    // 50 rounds of 4 tasks give 200 waits.
    ASSERT_EQ(host.WaiterCount(), 200u);

    EXPECT_EQ(testing::AllocationsOf([&] { host.StepFrames(500); }), 0);
    // Update and the layout hook each add one per frame, so 510 frames give 1020.
    EXPECT_GT(ticks, 1000);

    source.Cancel();
    // Cancel alone resumes no task; the waits notice it in this step.
    host.Step();
    EXPECT_EQ(host.WaiterCount(), 0u);
    host.Remove(ticker);
}

}  // namespace
}  // namespace tapcast::platform
