// One warm Main frame of the game's own scene with all the analytics report systems, against
// the same scene's frame without them. "allocs_per_frame" counts the heap allocations of a
// frame: the systems' part is the difference to the baseline's (the goal is 0 for a frame
// that reports nothing).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include <string_view>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "framework/logger/PlixLogger.h"
#include "game/root/SystemsOrder.h"
#include "game/root/startup/GameStartup.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using tapcast::root::test::StartupLaunch;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 60 * 12;

struct AnalyticsGame {
    explicit AnalyticsGame(bool withSystems)
        : launch(dir.path(), [withSystems](tapcast::root::GameStartup& startup) {
              if (withSystems) return;
              for (const std::string_view name : tapcast::root::kMainSystemsOrder)
                  if (name.starts_with("Analytics") && startup.SystemsRegistry().IsRegistered(name))
                      startup.SystemsRegistry().Unregister(name);
          }) {
        launch.RunStartup();
        const auto& screens = launch.startup->Context().Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
    }

    tapcast::testing::TempDir dir;
    StartupLaunch launch;
};

void Run(benchmark::State& state, bool withSystems) {
    tapcast::bench::FindSourceData();
    const auto before = plix::PlixLogger::MinimalLogType();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    AnalyticsGame game(withSystems);
    for (int i = 0; i < kWarmFrames; ++i) game.launch.host.Step();
    tapcast::bench::MeasureFrames(state, [&] { game.launch.host.Step(); });
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = before});
}

void BM_AnalyticsFrameWithoutSystems(benchmark::State& state) { Run(state, false); }
void BM_AnalyticsFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

// Ten seconds of frames after twelve warm ones: no game minute, tap batch or report falls in.
BENCHMARK(BM_AnalyticsFrameWithoutSystems)->Iterations(600);
BENCHMARK(BM_AnalyticsFrame)->Iterations(600);
TAPCAST_BENCH_BASELINE(BM_AnalyticsFrame, BM_AnalyticsFrameWithoutSystems);
