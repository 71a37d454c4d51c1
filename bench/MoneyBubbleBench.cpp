// The money bubbles' share of a frame: the game's frame over its own scene with a regular
// bubble on screen for good, wandering and pulsing, against the same game whose cycle is held
// in its cooldown. Counter: heap allocations per warm frame (the goal is 0 added by the bubble;
// the game's frame has its own).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include <stdexcept>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "game/shell/services/ServicesContext.h"
#include "features/money-bubble/UI/UiMoneyBubbleRegular.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using tapcast::bench::FindSourceData;

constexpr int kWarmFrames = 600;

// The game after start-up, with a bubble on screen for good or none coming.
void Frames(benchmark::State& state, bool withBubble) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    tapcast::testing::TempDir dir;
    tapcast::root::test::StartupLaunch launch(dir.path());
    launch.RunStartup();
    auto& config = *launch.startup->Context().Configs().MoneyBubble;
    config.IsGoldenBubbleEnabled = false;
    config.IntervalSecs = withBubble ? 1 : 1e9f;
    config.DurationSecs = 1e9f;  // it never leaves
    launch.startup->Context().Services().Get<tapcast::features::MoneyBubbleService>().SetCooldown();
    auto& bubble = launch.game->MainPanels().MoneyBubbleRegular.As<tapcast::features::UiMoneyBubbleRegular>();
    if (withBubble && !launch.host.StepUntil([&] { return bubble.Owner().ActiveInHierarchy(); }, 60 * 60))
        throw std::runtime_error("no bubble came");
    launch.host.StepFrames(kWarmFrames);
    tapcast::bench::MeasureFrames(state, [&] { launch.host.Step(); });
}

void BM_MoneyBubbleWanderingFrame(benchmark::State& state) { Frames(state, true); }
// The same game with its bubble cycle held in the cooldown.
void BM_MoneyBubbleCooldownFrame(benchmark::State& state) { Frames(state, false); }

}  // namespace

BENCHMARK(BM_MoneyBubbleWanderingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoneyBubbleCooldownFrame)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_MoneyBubbleWanderingFrame, BM_MoneyBubbleCooldownFrame);
