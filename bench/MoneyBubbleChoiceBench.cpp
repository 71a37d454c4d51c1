// One golden bubble reward choice over the shipped groups (two weighted draws with the memory
// of the last types) against one frame of the idle loop (IdleLoopBench.cpp). Counter: heap
// allocations per choice (the goal is 0).

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/money-bubble/Systems/MoneyBubbleSystem.h"
#include "framework/logger/PlixLogger.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::bench::FindSourceData;

void BM_MoneyBubbleGoldenChoice(benchmark::State& state) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    tapcast::root::test::IdleLoopHarness game(1.0 / 60);
    game.Start();
    tapcast::features::MoneyBubbleSystem* system = nullptr;
    for (plix::IPlixSystem* each : game.MainGroup().GetAllSystems())
        if (auto* bubbles = dynamic_cast<tapcast::features::MoneyBubbleSystem*>(each)) system = bubbles;
    if (system == nullptr) throw std::runtime_error("no MoneyBubbleSystem");
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(system->SelectGoldenBubbleReward());
    long allocations = 0;
    for (auto _ : state)
        allocations += tapcast::testing::AllocationsOf([&] { benchmark::DoNotOptimize(system->SelectGoldenBubbleReward()); });
    state.counters["allocs_per_choice"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_MoneyBubbleGoldenChoice);
TAPCAST_BENCH_BASELINE(BM_MoneyBubbleGoldenChoice, BM_IdleLoopMainFrame);
