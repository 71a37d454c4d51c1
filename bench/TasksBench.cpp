// A Main frame of the running game with its three task slots counting (passive income, the
// hold, purchases), against the same frame without the task systems. Counters: heap
// allocations per warm frame (the goal is 0) and simulated seconds per wall second; the ratio
// of the two times is printed after the run.

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "game/shell/types/EStuffId.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;
using root::test::IdleLoopHarness;

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 600;

constexpr std::string_view kTaskSystems[] = {
    "TasksCreateSystem",        "TasksRewardSystem",       "TasksProgressSystem",       "TaskAdTapBoostSystem",
    "TaskAdPassiveBoostSystem", "TaskSpendGoldSystem",     "TaskGetGoldSystem",         "TaskMoneyBubbleSystem",
    "TaskGetMoneySystem",       "TaskSpendMoneySystem",    "TaskTapsCountSystem",       "TaskHoldForSecsSystem",
    "TaskUpStuffOfTypeSystem",  "TaskUpStuffSystem",       "TaskUpIncomeTapSystem",     "TaskUpIncomePassiveSystem",
    "TaskUnlockStuffSystem",
};

void RunMainFrames(benchmark::State& state, bool withTasks) {
    bench::FindSourceData();
    const bench::ReleaseLogLevel logLevel;
    IdleLoopHarness game(kFrame);
    if (!withTasks)
        for (std::string_view name : kTaskSystems) game.Systems().Unregister(name);
    game.Start();
    game.RunUntilStartupSwitchEnded();
    game.FingerDown();
    for (int i = 0; i < kWarmFrames; ++i) game.Step();
    long allocations = 0;
    for (auto _ : state) allocations += testing::AllocationsOf([&] { game.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["sim_secs_per_wall_sec"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
}

void BM_TasksMainFrameWithTasks(benchmark::State& state) { RunMainFrames(state, true); }
void BM_TasksMainFrameWithoutTasks(benchmark::State& state) { RunMainFrames(state, false); }

}  // namespace

BENCHMARK(BM_TasksMainFrameWithTasks);
BENCHMARK(BM_TasksMainFrameWithoutTasks);
TAPCAST_BENCH_BASELINE(BM_TasksMainFrameWithTasks, BM_TasksMainFrameWithoutTasks);
