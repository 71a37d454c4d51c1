// The started game's frame with both income ad boosts counting down and their side icons
// refreshing their timers, against the started game's idle frame: the boosts' count-down and
// the icons' timers allocate nothing once warm.

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/Services/AdBoostsService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 120;

// `busy`: both boosts running, long enough for the whole run.
void RunStartedFrames(benchmark::State& state, bool busy) {
    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch(dir.path());
    platform::SimulatedAdNetwork ads(launch.host, root::test::InstantRewardedNetwork());
    if (!launch.RunStartup() || launch.startup->HasFailed()) {
        state.SkipWithError("the game did not start");
        return;
    }
    launch.host.StepFrames(kWarmFrames);
    if (busy) {
        plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
        for (const bool isTap : {false, true}) {
            auto& cmd = signals.Get<features::AdBoostStartCmd>().Add();
            cmd.IsTapBoost = isTap;
            cmd.Duration = 1e7f;
        }
        launch.host.StepFrames(kWarmFrames);
        const auto& boosts = launch.startup->Context().Services().Get<features::AdBoostsService>();
        if (!boosts.IsPassiveBoostGoing() || !boosts.IsTapBoostGoing()) state.SkipWithError("the boosts are not running");
    }
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { launch.host.Step(); });
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    launch.game.reset();  // the ads module leaves the network before it goes
}

void BM_StartedFrameWithAdBoostsRunning(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedIdleFrameOfAdBoosts(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithAdBoostsRunning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedIdleFrameOfAdBoosts)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithAdBoostsRunning, BM_StartedIdleFrameOfAdBoosts);
