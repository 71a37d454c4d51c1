// The started game's frame with the no-ads offer's period counting and its screen open (the
// timer refreshed each second), against the started game's idle frame: the offer's countdown
// and the screen's refresh allocate nothing once warm.

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 180;

// `open`: the no-ads screen shown for the whole run.
void RunNoAdsFrames(benchmark::State& state, bool open) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    const auto& screens = launch.startup->Context().Services().Get<shell::ScreensService>();
    launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
    launch.host.StepFrames(kWarmFrames);
    if (open) {
        launch.startup->Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType =
            shell::ScreenType::Of<features::UiNoAdsFullScreen>();
        launch.host.StepFrames(kWarmFrames);
        if (!launch.ui->Get<features::UiNoAdsFullScreen>().IsShown()) state.SkipWithError("the no-ads screen is not shown");
    }
    started.MeasureFrames(state);
}

void BM_StartedFrameWithNoAdsScreenOpen(benchmark::State& state) { RunNoAdsFrames(state, true); }
void BM_StartedFrameNoAdsIdle(benchmark::State& state) { RunNoAdsFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithNoAdsScreenOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedFrameNoAdsIdle)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithNoAdsScreenOpen, BM_StartedFrameNoAdsIdle);
