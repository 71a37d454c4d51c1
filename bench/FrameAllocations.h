#pragma once
// The measuring loop of the frame benchmarks: one `step` per iteration, with the heap
// allocations it makes reported per frame ("allocs_per_frame"; a warm frame's goal is 0).

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

namespace tapcast::bench {

template <class Step>
void MeasureFrames(benchmark::State& state, Step&& step) {
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(step);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace tapcast::bench
