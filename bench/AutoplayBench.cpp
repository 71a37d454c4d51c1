// Frames of the autoplay soak: the game's own scene over the shipped data with the bot playing
// at its raised time scale, against the idle-loop frame in the same run. Counters: heap
// allocations per warm frame (the goal is 0) and game seconds played per wall second (the
// goal is at least 10,000). The same frames at time scale 1 beside it, and the resident
// memory of the process after 24 game hours of autoplay against after 1 hour (the goal is
// at most 1.1 times).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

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

// The shipped game on a fresh save in the debug preset (the analytics and the QA report on),
// the bot started and played past the first relocation.
class AutoplayGame {
public:
    explicit AutoplayGame(benchmark::State& state) {
        // The crash breadcrumbs kept as the SDK keeps them, not the tests' long record.
        launch.sdk.Settings().breadcrumbCapacity = platform::SdkStandInSettings{}.breadcrumbCapacity;
        if (!launch.RunStartup() || launch.startup->HasFailed()) {
            state.SkipWithError("the game did not start");
            return;
        }
        bot = features::QaAutoTest::Inst();
        if (bot == nullptr) {
            state.SkipWithError("no autoplay bot in the debug preset");
            return;
        }
        bot->Run();
        launch.host.StepFrames(kWarmFrames);
    }
    ~AutoplayGame() { launch.game.reset(); }  // the ads module leaves the network before it goes
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    bool Started() const { return bot != nullptr; }

    const bool sourceDataFound = (bench::FindSourceData(), true);
    const bench::ReleaseLogLevel logLevel;
    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch{dir.path(), {}, root::ESettingsPreset::Debug};
    platform::SimulatedAdNetwork ads{launch.host};
    features::QaAutoTest* bot = nullptr;
};

// Warm frames at the time scale the bot set, or at `timeScale` when it is above 0.
void MeasureAutoplayFrames(benchmark::State& state, double timeScale) {
    AutoplayGame game(state);
    if (!game.Started()) return;
    if (timeScale > 0) game.launch.host.SetTimeScale(timeScale);
    const double secsBefore = game.bot->RunSecs();
    long allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { game.launch.host.Step(); });
    const double wallSecs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double gameSecs = game.bot->RunSecs() - secsBefore;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    // By CPU time (the benchmark's clock), and by the wall clock (waits for the disk included).
    state.counters["game_secs_per_cpu_sec"] = benchmark::Counter(gameSecs, benchmark::Counter::kIsRate);
    state.counters["game_secs_per_wall_sec"] = wallSecs > 0 ? gameSecs / wallSecs : 0;
    state.counters["time_scale"] = game.launch.host.TimeScale();
}

void BM_AutoplaySoakFrame(benchmark::State& state) { MeasureAutoplayFrames(state, 0); }
void BM_AutoplaySoakFrameTimeScale1(benchmark::State& state) { MeasureAutoplayFrames(state, 1); }

// Resident memory of this process now, in MiB (0 when /proc/self/status has no VmRSS line).
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) continue;
        return std::stod(line.substr(6)) / 1024.0;  // "VmRSS:   123456 kB"
    }
    return 0;
}

// One iteration: the bot plays to 1 game hour, then on to 24; the resident memory at both.
void BM_AutoplayResidentMemory(benchmark::State& state) {
    constexpr double kHour = 3600;
    for (auto _ : state) {
        AutoplayGame game(state);
        if (!game.Started()) return;
        const auto playTo = [&](double secs) {
            while (game.bot->RunSecs() < secs && game.launch.host.Step()) {
            }
        };
        playTo(kHour);
        const double afterHour = ResidentMiB();
        const auto start = std::chrono::steady_clock::now();
        playTo(24 * kHour);
        const double wallSecs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double afterDay = ResidentMiB();
        state.counters["rss_1h_MiB"] = afterHour;
        state.counters["rss_24h_MiB"] = afterDay;
        state.counters["ratio_24h_to_1h"] = afterHour > 0 ? afterDay / afterHour : 0;
        state.counters["game_secs_per_wall_sec"] = wallSecs > 0 ? 23 * kHour / wallSecs : 0;
    }
}

}  // namespace

BENCHMARK(BM_AutoplaySoakFrame);
TAPCAST_BENCH_BASELINE(BM_AutoplaySoakFrame, BM_IdleLoopMainFrame);
BENCHMARK(BM_AutoplaySoakFrameTimeScale1);
TAPCAST_BENCH_BASELINE(BM_AutoplaySoakFrameTimeScale1, BM_IdleLoopMainFrame);
BENCHMARK(BM_AutoplayResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);
