// Runs the benchmarks as Google Benchmark's own main does, keeping every result, and then
// prints each declared benchmark's ratio to its baseline (CPU time per iteration).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bench/BenchBaselines.h"

namespace tapcast::bench {

// Baseline pairs arrive before main runs, pushed by the static objects that TAPCAST_BENCH_BASELINE
// defines in the benchmark files. The list is a function-local static, built on the first call, so
// it exists whichever file initialises first. During the run the reporter sums CPU times under
// full benchmark names, and main hands those sums to PrintRatios once the run has ended.
std::vector<BaselinePair>& DeclaredBaselines() {
    static std::vector<BaselinePair> pairs;
    return pairs;
}

namespace {

struct Measured {
    double cpuSecondsSum = 0;
    int runs = 0;
    // An entry is created only when a run is added to it, so runs is at least 1 here.
    double CpuSeconds() const { return cpuSecondsSum / runs; }
};

// Prints as the console reporter does and keeps the mean time of each benchmark instance.
class CollectingReporter final : public benchmark::ConsoleReporter {
public:
    explicit CollectingReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median) would count repetitions twice, and a failed or skipped
            // run has no valid time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Measured& m = results[run.benchmark_name()];
            // The adjusted time is per iteration in the run's own unit, so 250 in microseconds
            // becomes 250 / 1e6 = 0.00025 s, and benchmarks with different units compare
            // correctly.
            m.cpuSecondsSum += run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            ++m.runs;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Measured> results;
};

// "BM_X/16/threads:1" -> family "BM_X", arguments "/16/threads:1".
std::pair<std::string, std::string> SplitName(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos) return {name, ""};
    return {name.substr(0, slash), name.substr(slash)};
}

void PrintRatios(const std::map<std::string, Measured>& results) {
    std::vector<std::string> lines;
    for (const BaselinePair& pair : DeclaredBaselines()) {
        for (const auto& [name, measured] : results) {
            const auto [family, args] = SplitName(name);
            if (family != pair.measured) continue;
            // The suffix must match exactly, including parts such as "/iterations:600", so both
            // benchmarks of a pair need the same settings.
            const auto base = results.find(pair.baseline + args);
            if (base == results.end()) {
                // Reached when a filter left the baseline out or its run was skipped with an
                // error.
                lines.push_back(fmt::format("  {:<40} baseline {} not run", name, pair.baseline + args));
                continue;
            }
            lines.push_back(fmt::format("  {:<40} / {:<40} = {:8.2f}", name, base->first,
                                        measured.CpuSeconds() / base->second.CpuSeconds()));
        }
    }
    if (lines.empty()) return;
    std::printf("\nRatios to baselines (CPU time per iteration; %u hardware threads):\n",
                std::thread::hardware_concurrency());
    for (const auto& line : lines) std::printf("%s\n", line.c_str());
}

}  // namespace
}  // namespace tapcast::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    using Reporter = tapcast::bench::CollectingReporter;
    Reporter reporter(isatty(fileno(stdout)) ? Reporter::OO_ColorTabular : Reporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    tapcast::bench::PrintRatios(reporter.results);
    return 0;
}
