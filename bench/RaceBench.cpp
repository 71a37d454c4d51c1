// A Main frame during an active race (the bot stepping through a long plan) against a frame
// of the same game with the race off, and the planning of a 2000-upgrade race against that
// frame too. Then the game's own scene during an active race: a Main frame with the race
// popup shown (both characters looping, the rain falling, the timers refreshed each second)
// against one with it hidden. Counter: heap allocations per frame (the goal is 0).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include <vector>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/race/Commands/CreateFirstRaceCmd.h"
#include "features/race/Commands/StartRaceCmd.h"
#include "features/race/Services/RaceService.h"
#include "features/race/UI/UiRaceScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/startup/GameStartup.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "features/race/Systems/RaceBotSystem.h"
#include "framework/logger/PlixLogger.h"
#include "tests/root/RaceTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::bench::FindSourceData;
using tapcast::root::test::RaceRun;
using tapcast::shell::ERaceState;

constexpr int kWarmFrames = 600;

// A race of ten hours against a bot of 1500 upgrades, running.
void LongRace(tapcast::features::ConfigRace& c) {
    c.RaceDurationSeconds = 36000;
    for (auto& item : c.AvailableBots) item.Bot->Inst().MinUpgradeCount = item.Bot->Inst().MaxUpgradeCount = 1500;
    c.BotUpgradeMultipliersPerArea.clear();
}

void Measure(benchmark::State& state, RaceRun& run) {
    for (int i = 0; i < kWarmFrames; ++i) run.Step();
    tapcast::bench::MeasureFrames(state, [&] { run.Step(); });
}

void BM_RaceOffMainFrame(benchmark::State& state) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    RaceRun run([](tapcast::features::ConfigRace& c) { c.IsEnabled = false; }, 1.0 / 60);
    run.Start();
    Measure(state, run);
}

void BM_RaceActiveMainFrame(benchmark::State& state) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    RaceRun run(LongRace, 1.0 / 60);
    run.Start();
    run.UntilState(ERaceState::Start, 30);
    run.game.CloseShownScreen();
    run.Add<tapcast::features::StartRaceCmd>();
    run.Step();
    if (run.Race().GetState() != ERaceState::ActiveRace) state.SkipWithError("the race did not start");
    Measure(state, run);
    state.counters["bot_upgrades"] = run.Race().GetBotUpgrades();
}

void BM_RacePlan2000(benchmark::State& state) {
    const tapcast::platform::scene::AnimationCurve curve({{0, 1.8f, std::nullopt, -0.5f}, {0.4f, 1}, {1, 0.3f, 0.0f, std::nullopt}});
    std::vector<double> plan;
    std::vector<float> weights;
    std::vector<float> cumulative;
    plan.reserve(2000);
    weights.reserve(2000);
    cumulative.reserve(2000);
    long allocations = 0;
    for (auto _ : state)
        allocations += tapcast::testing::AllocationsOf([&] {
            tapcast::features::RaceBotSystem::PlanUpgradeTimes(curve, 2000, 1e6, 599, plan, weights, cumulative);
            benchmark::DoNotOptimize(plan.data());
        });
    state.counters["allocs_per_plan"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The game's own scene in a ten-hour race, the popup shown or hidden.
void PopupFrame(benchmark::State& state, bool shown) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    tapcast::testing::TempDir dir;
    tapcast::root::test::StartupLaunch launch(dir.path());
    launch.RunStartup();
    auto& context = launch.startup->Context();
    auto& race = context.Services().Get<tapcast::features::RaceService>();
    auto& popup = launch.ui->Get<tapcast::features::UiRaceScreen>();
    context.Configs().Race->RaceDurationSeconds = 36000;
    context.PlixSignals().Get<tapcast::features::CreateFirstRaceCmd>().Add();
    launch.host.StepUntil([&] { return popup.IsShown() && race.GetState() == ERaceState::Start; }, 60 * 60);
    popup._btn_start_race->OnClick().Invoke();
    launch.host.StepUntil([&] { return race.GetState() == ERaceState::ActiveRace; }, 60);
    for (int i = 0; i < 60; ++i) launch.host.Step();  // past the phase change
    if (!shown) popup._btn_active_race->OnClick().Invoke();
    for (int i = 0; i < kWarmFrames; ++i) launch.host.Step();
    if (race.GetState() != ERaceState::ActiveRace || popup.IsShown() != shown ||
        !popup._tobrinSpineAnimation->IsLooping() || !popup._botSpineAnimation->IsLooping())
        state.SkipWithError("not an active race with both characters looping");
    tapcast::bench::MeasureFrames(state, [&] { launch.host.Step(); });
}

void BM_RacePopupHiddenFrame(benchmark::State& state) { PopupFrame(state, false); }
void BM_RacePopupShownFrame(benchmark::State& state) { PopupFrame(state, true); }

}  // namespace

BENCHMARK(BM_RacePopupHiddenFrame);
BENCHMARK(BM_RacePopupShownFrame);
TAPCAST_BENCH_BASELINE(BM_RacePopupShownFrame, BM_RacePopupHiddenFrame);
BENCHMARK(BM_RaceOffMainFrame);
BENCHMARK(BM_RaceActiveMainFrame);
BENCHMARK(BM_RacePlan2000);
TAPCAST_BENCH_BASELINE(BM_RaceActiveMainFrame, BM_RaceOffMainFrame);
TAPCAST_BENCH_BASELINE(BM_RacePlan2000, BM_RaceOffMainFrame);
