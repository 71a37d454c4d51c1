// A Main frame of the running game in which the streamer competition ticks its hundred
// competitors (frames a second long, so every frame ticks), against the same frame with the
// competition off. Counters: heap allocations of the tick and ranking alone and of the whole
// frame (the tick's goal is 0), and simulated seconds per wall second; the ratio of the two
// times is printed after the run. Then the game's own scene in an active competition: a Main
// frame with the popup shown (its hundred rows rebuilt at most every half second, the timers
// redrawn each second) against one with it hidden; counter: allocations per frame once the
// rows exist.

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiLeaderboardController.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/startup/GameStartup.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;
using root::test::IdleLoopHarness;

constexpr double kFrame = 1.0;
constexpr int kWarmFrames = 30;

void RunMainFrames(benchmark::State& state, bool withCompetition) {
    bench::FindSourceData();
    const bench::ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    game.Configs().StreamerCompetition->IsEnabled = withCompetition;
    game.Start();
    game.RunUntilStartupSwitchEnded();
    auto& competition = game.Service<features::StreamerCompetitionService>();
    long tickAllocations = 0;
    if (withCompetition) {
        game.Add([](plix::PlixSignalsContext& s) { s.Get<features::CreateFirstCompetitionCmd>().Add(); });
        for (int i = 0; i < 10 && competition.GetState() != shell::ECompetitionState::Start; ++i) game.Step();
        game.Add([](plix::PlixSignalsContext& s) { s.Get<features::StartCompetitionCmd>().Add(); });
        game.Step();
        game.CloseShownScreen();
        game.Game().Subs += 10;
        competition.UpdateCompetitorsProgress(1);
        competition.UpdateLeaderboardData(nullptr, nullptr);
        tickAllocations = tapcast::testing::AllocationsOf([&] {
            game.Game().Subs += 1;
            competition.UpdateCompetitorsProgress(1);
            competition.UpdateLeaderboardData(nullptr, nullptr);
        });
    }
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { game.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["tick_allocs"] = static_cast<double>(tickAllocations);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
    state.counters["competitors"] = static_cast<double>(competition.GetCompetitorCount());
}

void BM_CompetitionMainFrameWithTick(benchmark::State& state) { RunMainFrames(state, true); }
void BM_CompetitionMainFrameWithoutTick(benchmark::State& state) { RunMainFrames(state, false); }

// The game's own scene in the first competition (48 h), the popup shown in its active view or hidden.
void CompetitionPopupFrame(benchmark::State& state, bool shown) {
    bench::FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch(dir.path());
    launch.RunStartup();
    auto& context = launch.startup->Context();
    auto& competition = context.Services().Get<features::StreamerCompetitionService>();
    auto& popup = launch.ui->Get<features::UiStreamerCompetitionScreen>();
    context.PlixSignals().Get<features::CreateFirstCompetitionCmd>().Add();
    launch.host.StepUntil([&] { return popup.IsShown() && competition.GetState() == shell::ECompetitionState::Start; }, 60 * 60);
    popup._btnStart->OnClick().Invoke();
    launch.host.StepUntil([&] { return competition.GetState() == shell::ECompetitionState::Active; }, 60);
    context.Models().Game->Subs += 10;  // the bots move from the player's first subscriber
    if (!shown) popup._closeBtnLeaderboard->OnClick().Invoke();
    for (int i = 0; i < 600; ++i) launch.host.Step();
    const features::UiLeaderboardController& list = popup._leaderboardController.Require();
    if (competition.GetState() != shell::ECompetitionState::Active || popup.IsShown() != shown || list.RowCount() != 100)
        state.SkipWithError("not an active competition with its hundred rows");
    tapcast::bench::MeasureFrames(state, [&] { launch.host.Step(); });
    state.counters["rows"] = static_cast<double>(list.RowCount());
}

void BM_CompetitionPopupHiddenFrame(benchmark::State& state) { CompetitionPopupFrame(state, false); }
void BM_CompetitionPopupShownFrame(benchmark::State& state) { CompetitionPopupFrame(state, true); }

}  // namespace

BENCHMARK(BM_CompetitionPopupHiddenFrame);
BENCHMARK(BM_CompetitionPopupShownFrame);
TAPCAST_BENCH_BASELINE(BM_CompetitionPopupShownFrame, BM_CompetitionPopupHiddenFrame);

BENCHMARK(BM_CompetitionMainFrameWithTick);
BENCHMARK(BM_CompetitionMainFrameWithoutTick);
TAPCAST_BENCH_BASELINE(BM_CompetitionMainFrameWithTick, BM_CompetitionMainFrameWithoutTick);
