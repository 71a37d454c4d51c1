// Frames of the game's own scene after start-up: one with the settings screen shown, and one
// in which three sound commands and a button's vibration command come in, each against the
// idle frame of the same game on its main screen. Counter: heap allocations per warm frame
// (the goal is 0).

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/VibrationCmd.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::bench::FindSourceData;
using tapcast::root::test::StartupLaunch;
using tapcast::shell::ESoundType;

constexpr int kWarmFrames = 600;

// The game after start-up on its main screen, the release log level while it runs.
struct Game {
    Game() : launch(dir.path()) {
        launch.RunStartup();
        launch.host.StepFrames(kWarmFrames);
    }
    plix::PlixSignalsContext& Signals() { return launch.startup->Context().PlixSignals(); }

    tapcast::testing::TempDir dir;
    StartupLaunch launch;
};

// Warms `frame` up, then times it; allocations per frame as a counter.
void Measure(benchmark::State& state, const std::function<void()>& frame) {
    for (int i = 0; i < kWarmFrames; ++i) frame();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(frame);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_SettingsIdleFrame(benchmark::State& state) {
    FindSourceData();
    Game game;
    Measure(state, [&] { game.launch.host.Step(); });
}

void BM_SettingsScreenShownFrame(benchmark::State& state) {
    FindSourceData();
    Game game;
    const tapcast::shell::ScreenType settings = tapcast::shell::ScreenType::Of<tapcast::features::UiSettingsScreen>();
    game.Signals().Get<tapcast::shell::ScreenShowCmd>().Add().ScreenType = settings;
    const auto& screens = game.launch.startup->Context().Services().Get<tapcast::shell::ScreensService>();
    game.launch.host.StepUntil([&] { return screens.ShownScreenType() == settings; }, 60);
    if (screens.ShownScreenType() != settings) state.SkipWithError("the settings screen did not show");
    Measure(state, [&] { game.launch.host.Step(); });
}

void BM_SettingsSoundsAndVibrationFrame(benchmark::State& state) {
    FindSourceData();
    Game game;
    auto& sounds = game.Signals().Get<tapcast::shell::AudioPlayCmd>();
    auto& vibrations = game.Signals().Get<tapcast::shell::VibrationCmd>();
    Measure(state, [&] {
        sounds.Add().SoundType = ESoundType::ButtonTap;
        sounds.Add().SoundType = ESoundType::MoneyReward;
        sounds.Add().SoundType = ESoundType::ButtonTap;
        vibrations.Add().IsHeavy = false;
        game.launch.host.Step();
    });
}

}  // namespace

BENCHMARK(BM_SettingsIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsScreenShownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsSoundsAndVibrationFrame)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_SettingsScreenShownFrame, BM_SettingsIdleFrame);
TAPCAST_BENCH_BASELINE(BM_SettingsSoundsAndVibrationFrame, BM_SettingsIdleFrame);
