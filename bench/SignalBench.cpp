// One frame of a pool's life (add N entries, read them all, end the frame) against a
// std::vector doing the same work (push back, read, clear; its capacity kept).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchBaselines.h"
#include "framework/signals/PlixSignalsContext.h"

namespace {

struct BenchCmd : plix::IPlixSignal {
    int Id;
    int Value;
};

void BM_PlixSignalFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    plix::PlixSignalsContext signals;
    auto& pool = signals.Get<BenchCmd>();
    long sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            auto& cmd = pool.Add();
            cmd.Id = i;
            cmd.Value = i * 3;
        }
        for (auto& cmd : pool) sum += cmd.Value;
        signals.OnFrameEnd();
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_VectorFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<BenchCmd> entries;
    long sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            auto& cmd = entries.emplace_back();
            cmd.Id = i;
            cmd.Value = i * 3;
        }
        for (auto& cmd : entries) sum += cmd.Value;
        entries.clear();
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_PlixSignalFrame)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BM_VectorFrame)->Arg(1)->Arg(16)->Arg(256);
TAPCAST_BENCH_BASELINE(BM_PlixSignalFrame, BM_VectorFrame);
