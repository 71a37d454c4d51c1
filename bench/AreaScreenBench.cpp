// One Main frame of the game's own scene with the area screen shown during a relocation wait
// (its time text and wait view following the clock) while a slider page moves (a switch is asked
// for whenever the pages rest), against the idle-loop frame of IdleLoopBench in the same run.
// "allocs_per_frame" counts the heap allocations of a warm frame (the goal is 0), and
// "allocs_per_switch" the same spread over the switches asked for (each starts two routines,
// the switch wait and the animator wait inside it); "moving_share" is the share of frames with
// a page moving.

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/area/Services/AreaService.h"
#include "features/area/UI/UiAreaScreen.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::root::test::StartupLaunch;
namespace features = tapcast::features;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 600;

// The game in area 2 with a long wait under way and the area screen shown.
struct AreaScreenDuringAWait {
    AreaScreenDuringAWait() : launch(dir.path()) {
        launch.RunStartup();
        auto& context = launch.startup->Context();
        const auto& screens = context.Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
        shell::ModelGame& game = *context.Models().Game;
        game.Area = 2;
        for (shell::ModelStuff& stuff : game.Stuffs) stuff.Lvl = 100;
        game.IsRelocateRewardGiven = true;
        game.CurrentRelocateDuration = game.CurrentRelocateTimer = 100 * 3600;  // outlasts any run
        context.Services().Get<features::AreaService>().ForceUpdateAll();
        context.PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiAreaScreen>();
        launch.host.StepFrames(2);
        panel = &launch.ui->Get<features::UiAreaScreen>().Panel();
    }
    // A switch, to the next page and back, whenever the pages rest.
    bool Frame() {
        features::UiSliderView& slider = panel->_sliderView.Require();
        if (!slider.IsAnyMoving()) {
            slider.Switch(side);
            side = -side;
            ++switches;
        }
        launch.host.Step();
        return slider.IsAnyMoving();
    }

    tapcast::testing::TempDir dir;
    StartupLaunch launch;
    features::UiAreaPanel* panel = nullptr;
    int side = 1;
    long switches = 0;
};

void BM_AreaScreenWaitFrame(benchmark::State& state) {
    tapcast::bench::FindSourceData();
    const auto before = plix::PlixLogger::MinimalLogType();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    AreaScreenDuringAWait game;
    for (int i = 0; i < kWarmFrames; ++i) game.Frame();
    long allocations = 0;
    long moving = 0;
    game.switches = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { moving += game.Frame() ? 1 : 0; });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["allocs_per_switch"] =
        benchmark::Counter(game.switches > 0 ? static_cast<double>(allocations) / static_cast<double>(game.switches) : 0);
    state.counters["moving_share"] = benchmark::Counter(static_cast<double>(moving) / frames);
    state.counters["shown"] = game.launch.ui->Get<features::UiAreaScreen>().IsShown() ? 1 : 0;
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = before});
}

}  // namespace

BENCHMARK(BM_AreaScreenWaitFrame);
TAPCAST_BENCH_BASELINE(BM_AreaScreenWaitFrame, BM_IdleLoopMainFrame);
