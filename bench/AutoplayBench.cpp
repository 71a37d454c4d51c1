// Frames of the autoplay soak: the game's own scene over the shipped data with the bot playing
// at its raised time scale, against the idle-loop frame in the same run. Counters: heap
// allocations per warm frame (the goal is 0) and game seconds played per wall second (the
// goal is at least 10,000).

#include <benchmark/benchmark.h>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 6000;  // past the first relocation's loading

void BM_AutoplaySoakFrame(benchmark::State& state) {
    bench::FindSourceData();
    const bench::ReleaseLogLevel logLevel;
    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch(dir.path(), {}, root::ESettingsPreset::Debug);
    platform::SimulatedAdNetwork ads(launch.host);
    if (!launch.RunStartup() || launch.startup->HasFailed()) {
        state.SkipWithError("the game did not start");
        return;
    }
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    if (bot == nullptr) {
        state.SkipWithError("no autoplay bot in the debug preset");
        return;
    }
    bot->Run();
    launch.host.StepFrames(kWarmFrames);
    const double secsBefore = bot->RunSecs();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { launch.host.Step(); });
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    state.counters["game_secs_per_wall_sec"] =
        benchmark::Counter(bot->RunSecs() - secsBefore, benchmark::Counter::kIsRate);
    state.counters["time_scale"] = launch.host.TimeScale();
    launch.game.reset();  // the ads module leaves the network before it goes
}

}  // namespace

BENCHMARK(BM_AutoplaySoakFrame);
TAPCAST_BENCH_BASELINE(BM_AutoplaySoakFrame, BM_IdleLoopMainFrame);
