// The started game's frame with both income ad boosts counting down and their side icons
// refreshing their timers, against the started game's idle frame: the boosts' count-down and
// the icons' timers allocate nothing once warm.

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/Services/AdBoostsService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 120;

// `busy`: both boosts running, long enough for the whole run.
void RunStartedFrames(benchmark::State& state, bool busy) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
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
    started.MeasureFrames(state);
}

void BM_StartedFrameWithAdBoostsRunning(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedIdleFrameOfAdBoosts(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithAdBoostsRunning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedIdleFrameOfAdBoosts)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithAdBoostsRunning, BM_StartedIdleFrameOfAdBoosts);
