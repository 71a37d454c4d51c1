#pragma once
// The shipped game started on a fresh save, with rewarded videos that load at once, for the
// benchmarks that compare the started game's warm frames with and without something going on.

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::bench {

class StartedGameBench {
public:
    ~StartedGameBench() { launch.game.reset(); }  // the ads module leaves the network before it goes

    // Runs the start-up; false, with the benchmark skipped, when the game did not start.
    bool Start(benchmark::State& state) {
        if (launch.RunStartup() && !launch.startup->HasFailed()) return true;
        state.SkipWithError("the game did not start");
        return false;
    }

    // One frame per iteration, reporting the heap allocations per frame ("allocs_per_frame").
    void MeasureFrames(benchmark::State& state) {
        bench::MeasureFrames(state, [&] { launch.host.Step(); });
    }

    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch{dir.path()};
    platform::SimulatedAdNetwork ads{launch.host, root::test::InstantRewardedNetwork()};
};

}  // namespace tapcast::bench
