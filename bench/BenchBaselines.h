#pragma once
// Benchmarks are judged by their ratio to a baseline measured in the same run. A benchmark
// file declares the pairs next to its benchmarks:
//
//   BENCHMARK(BM_PoolFrame)->Arg(16);
//   BENCHMARK(BM_VectorFrame)->Arg(16);
//   TAPCAST_BENCH_BASELINE(BM_PoolFrame, BM_VectorFrame);
//
// After the run, every run of the measured family is divided by the baseline's run with the
// same arguments ("BM_PoolFrame/16" by "BM_VectorFrame/16").

#include <string>
#include <vector>

namespace tapcast::bench {

struct BaselinePair {
    std::string measured;  // benchmark family name
    std::string baseline;
};

// Every declared pair, in declaration order within a file.
std::vector<BaselinePair>& DeclaredBaselines();

struct BaselineDeclaration {
    BaselineDeclaration(const char* measured, const char* baseline) {
        DeclaredBaselines().push_back({measured, baseline});
    }
};

}  // namespace tapcast::bench

#define TAPCAST_BENCH_BASELINE(measured, baseline) \
    static const ::tapcast::bench::BaselineDeclaration tapcast_bench_baseline_##measured(#measured, #baseline)
