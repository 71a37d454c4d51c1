// The heads-up display turns numbers into short texts every frame. Over one million values
// spread across all ranks: StrNumb into a reused string and as a returned string, against
// std::to_chars of the same floats (the cheapest locale-free float text there is).
// "per_call" is the time of one call, "allocs_per_call" the heap allocations of one call.
//
// Allocations are counted by replacing the global allocation functions of the benchmark
// executable; they count only while this file's benchmarks measure, on their own thread.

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

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void* CountedAlloc(std::size_t size) {
    if (t_counting) ++t_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Inlined into this file's static initialisers, GCC pairs new with free and warns, though
// these allocation functions are a matched set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
        t_allocations = 0;
        t_counting = true;
        for (const float value : values) format(value);
        t_counting = false;
        allocations += t_allocations;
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
