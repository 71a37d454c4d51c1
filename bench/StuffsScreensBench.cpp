// One frame of the game's own scene with the properties screen shown, two postponed upgrades
// refreshing their panels every frame and a finger holding a buy button (it buys whenever the
// passive income has made the next level affordable), against one frame of the idle loop in the
// same run. Counter: heap allocations per warm frame (the goal is 0).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "framework/signals/PlixSignalsContext.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "ui/panels/HudScreenTypes.h"

namespace {

using tapcast::root::test::StartupLaunch;
using tapcast::shell::EStuffId;

constexpr int kWarmFrames = 600;

using tapcast::bench::FindSourceData;

struct PropertiesScreenHeld {
    PropertiesScreenHeld() : launch(dir.path()) {
        launch.RunStartup();
        WaitForScreens();
        // House and Car wait on long postponements; Road is bought as the money comes.
        tapcast::shell::ModelGame& game = *launch.startup->Context().Models().Game;
        for (EStuffId id : {EStuffId::House, EStuffId::Car}) {
            game.Stuffs[static_cast<std::size_t>(id)].Lvl = 9;
            tapcast::shell::ModelStuffDelayedUpgrade& d = game.StuffDelayedUpgrades[static_cast<std::size_t>(id)];
            d.UpgradeDuration = d.UpgradeTimer = 100000;
            d.PendingLevels = 1;
        }
        game.Stuffs[static_cast<std::size_t>(EStuffId::Road)].Lvl = 5;
        game.Money = 0;
        bool restarted = false;
        launch.startup->Context().GameRestart()([&] { restarted = true; });
        launch.host.StepUntil([&] { return restarted; }, 600);
        WaitForScreens();
        launch.startup->Context().PlixSignals().Get<tapcast::shell::ScreenShowCmd>().Add().ScreenType =
            tapcast::ui::kStuffsScreens[0];
        launch.host.StepFrames(2);
        auto& screen = launch.ui->Get<tapcast::features::UiStuffsPropertiesScreen>();
        const auto point = launch.scene.Events().ScreenPointOf(
            screen.GetItem(tapcast::shell::StuffIdAndTypeExt::ToIndexInType(EStuffId::Road))._button->Owner());
        if (point) launch.scene.GetInput().TouchDown(*point);
        launch.host.StepFrames(kWarmFrames);
    }
    void WaitForScreens() {
        const auto& screens = launch.startup->Context().Services().Get<tapcast::shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(tapcast::shell::ScreenType{}); }, 60 * 60);
    }
    tapcast::testing::TempDir dir;
    StartupLaunch launch;
};

void BM_StuffsScreenMainFrame(benchmark::State& state) {
    FindSourceData();
    const plix::ELogType before = plix::PlixLogger::MinimalLogType();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    PropertiesScreenHeld game;
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { game.launch.host.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["road_lvl"] = static_cast<double>(game.launch.startup->Context().Models().Game->Stuffs[2].Lvl);
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = before});
}

}  // namespace

BENCHMARK(BM_StuffsScreenMainFrame);
TAPCAST_BENCH_BASELINE(BM_StuffsScreenMainFrame, BM_IdleLoopMainFrame);
