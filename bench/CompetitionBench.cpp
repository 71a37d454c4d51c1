// A Main frame of the running game in which the streamer competition ticks its hundred
// competitors (frames a second long, so every frame ticks), against the same frame with the
// competition off. Counters: heap allocations of the tick and ranking alone and of the whole
// frame (the tick's goal is 0), and simulated seconds per wall second; the ratio of the two
// times is printed after the run.

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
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
        tickAllocations = testing::AllocationsOf([&] {
            game.Game().Subs += 1;
            competition.UpdateCompetitorsProgress(1);
            competition.UpdateLeaderboardData(nullptr, nullptr);
        });
    }
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
    long allocations = 0;
    for (auto _ : state) allocations += testing::AllocationsOf([&] { game.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["tick_allocs"] = static_cast<double>(tickAllocations);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
    state.counters["competitors"] = static_cast<double>(competition.GetCompetitorCount());
}

void BM_CompetitionMainFrameWithTick(benchmark::State& state) { RunMainFrames(state, true); }
void BM_CompetitionMainFrameWithoutTick(benchmark::State& state) { RunMainFrames(state, false); }

}  // namespace

BENCHMARK(BM_CompetitionMainFrameWithTick);
BENCHMARK(BM_CompetitionMainFrameWithoutTick);
TAPCAST_BENCH_BASELINE(BM_CompetitionMainFrameWithTick, BM_CompetitionMainFrameWithoutTick);
