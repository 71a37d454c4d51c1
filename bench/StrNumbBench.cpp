// The heads-up display turns numbers into short texts every frame. Over one million values
// spread across all ranks: StrNumb into a reused string and as a returned string, against
// std::to_chars of the same floats (the cheapest locale-free float text there is).
// "per_call" is the time of one call, "allocs_per_call" the heap allocations of one call.
//
// Allocations are counted by the shared counter (tests/support/AllocationCounter.h).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchBaselines.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "tests/support/AllocationCounter.h"


namespace {

using tapcast::shell::StrNumbExtension;

constexpr int VALUE_COUNT = 1'000'000;

// Seeded, so every run formats the same values: magnitudes from 0.01 to 10^38, a tenth of
// them negative, the way money, income and costs spread over a long game.
const std::vector<float>& Values() {
    static const std::vector<float> values = [] {
        std::mt19937 random(20240611u);
        std::uniform_real_distribution<float> exponent(-2.0f, 38.0f);
        std::uniform_int_distribution<int> sign(0, 9);
        std::vector<float> v;
        v.reserve(VALUE_COUNT);
        for (int i = 0; i < VALUE_COUNT; ++i) {
            const float magnitude = std::pow(10.0f, exponent(random));
            v.push_back(sign(random) == 0 ? -magnitude : magnitude);
        }
        return v;
    }();
    return values;
}

template <class Format>
void RunOverValues(benchmark::State& state, Format&& format) {
    const auto& values = Values();
    long allocations = 0;
    for (auto _ : state) {
        allocations += tapcast::testing::AllocationsOf([&] {
            for (const float value : values) format(value);
        });
    }
    const double calls = static_cast<double>(state.iterations()) * VALUE_COUNT;
    state.counters["per_call"] =
        benchmark::Counter(VALUE_COUNT, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations) / calls);
}

void BM_StrNumbTo(benchmark::State& state) {
    const int fracCount = static_cast<int>(state.range(0));
    std::string text;
    text.reserve(32);  // warmed: the display keeps one string per label
    RunOverValues(state, [&](float value) {
        StrNumbExtension::StrNumbTo(text, value, fracCount, true);
        benchmark::DoNotOptimize(text.data());
    });
}

void BM_StrNumb(benchmark::State& state) {
    const int fracCount = static_cast<int>(state.range(0));
    RunOverValues(state, [&](float value) {
        std::string text = StrNumbExtension::StrNumb(value, fracCount, true);
        benchmark::DoNotOptimize(text.data());
    });
}

// The argument only pairs its runs with the fraction counts above.
void BM_FloatToChars(benchmark::State& state) {
    char buffer[32];
    RunOverValues(state, [&](float value) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::ClobberMemory();
    });
}

}  // namespace

BENCHMARK(BM_StrNumbTo)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrNumb)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatToChars)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
TAPCAST_BENCH_BASELINE(BM_StrNumbTo, BM_FloatToChars);
TAPCAST_BENCH_BASELINE(BM_StrNumb, BM_FloatToChars);
