// One Main frame of the game's own scene with the tasks panel and screen systems: quiet (no
// task complete) and with a reward waiting (badge 1, the button pulsing every 10 s), each
// against the same scene's quiet frame without the two systems. The slots are seeded with
// targets no play reaches. "allocs_per_frame" counts the heap allocations of a warm frame:
// the two systems' part is the difference to the baseline's (the goal is 0).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTasksPanel.h"
#include "game/root/startup/GameStartup.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"

namespace {

using tapcast::root::test::StartupLaunch;
namespace features = tapcast::features;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 60 * 12;
constexpr float kUnreachable = 1e30f;

struct TasksPanelGame {
    TasksPanelGame(bool waiting, bool withSystems)
        : launch(dir.path(), [withSystems](tapcast::root::GameStartup& startup) {
              if (withSystems) return;
              startup.SystemsRegistry().Unregister("UiTasksPanelSystem");
              startup.SystemsRegistry().Unregister("UiTasksScreenSystem");
          }) {
        launch.RunStartup();
        auto& context = launch.startup->Context();
        const auto& screens = context.Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
        auto& tasks = context.Services().Get<features::TasksService>();
        shell::RewardMoneyFixed reward;
        reward.Amount = 100;
        for (int slot = 0; slot < tasks.SlotsCount(); ++slot) tasks.SetTargProgressAndReward(slot, kUnreachable, reward);
        if (waiting) {
            auto& cmd = context.PlixSignals().Get<features::TaskChangeProgressCmd>().Add();
            cmd.Slot = 0;
            cmd.ProgressDelta = kUnreachable;
        }
        launch.host.Step();
        panel = &launch.game->MainPanels().TasksPanel.As<features::UiTasksPanel>();
        if (!withSystems) panel = nullptr;
    }

    tapcast::testing::TempDir dir;
    StartupLaunch launch;
    features::UiTasksPanel* panel = nullptr;
};

void Run(benchmark::State& state, bool waiting, bool withSystems = true) {
    tapcast::bench::FindSourceData();
    const auto before = plix::PlixLogger::MinimalLogType();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    TasksPanelGame game(waiting, withSystems);
    for (int i = 0; i < kWarmFrames; ++i) game.launch.host.Step();
    tapcast::bench::MeasureFrames(state, [&] { game.launch.host.Step(); });
    if (game.panel != nullptr) state.counters["badge"] = game.panel->Button.Require().Indicator();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = before});
}

void BM_TasksPanelQuietFrameWithoutSystems(benchmark::State& state) { Run(state, false, false); }
void BM_TasksPanelQuietFrame(benchmark::State& state) { Run(state, false); }
void BM_TasksPanelRewardWaitingFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_TasksPanelQuietFrameWithoutSystems);
BENCHMARK(BM_TasksPanelQuietFrame);
BENCHMARK(BM_TasksPanelRewardWaitingFrame);
TAPCAST_BENCH_BASELINE(BM_TasksPanelQuietFrame, BM_TasksPanelQuietFrameWithoutSystems);
TAPCAST_BENCH_BASELINE(BM_TasksPanelRewardWaitingFrame, BM_TasksPanelQuietFrameWithoutSystems);
