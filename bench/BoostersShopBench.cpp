// The running game over its own scene and shipped data with the boosters shop shown (its
// supplies tab, 16 upgrade rows and 7 supply rows behind it), against the idle-loop frame
// measured in the same run; and the same shown shop in frames that each bring a gold change,
// which refreshes all 23 buy buttons and the badge, reported beside it. "allocs_per_frame"
// counts the heap allocations of a warm frame (the goal is 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/gold/Services/GoldService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "tests/root/StartupTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using tapcast::features::UiBoostersShopScreen;
namespace root = tapcast::root;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 600;

// The game started over a new save, 1000 gold, the shop open on its supplies tab.
struct ShopGame {
    ShopGame() : launch(dir.path()) {
        if (!launch.RunStartup() || launch.startup->HasFailed()) throw std::runtime_error("the game did not start");
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
        ChangeGold(1000 - Gold().Gold());
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiBoostersShopScreen>();
        auto& shop = launch.ui->Get<UiBoostersShopScreen>();
        if (!launch.host.StepUntil([&] { return shop.IsShown(); }, 60)) throw std::runtime_error("the shop did not open");
        shop._suppliesTabButton->OnClick().Invoke();
        launch.host.StepFrames(kWarmFrames);
    }
    root::GameContext& Context() const { return launch.startup->Context(); }
    tapcast::features::GoldService& Gold() const { return Context().Services().Get<tapcast::features::GoldService>(); }
    void ChangeGold(int delta) const {
        Gold().Change(delta, shell::ESource::QA, Context().PlixSignals().Get<shell::GoldChangedEvent>());
    }
    void Step() { launch.host.StepFrames(1); }

    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch;
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_BoostersShopShownFrame(benchmark::State& state) {
    tapcast::bench::FindSourceData();
    const tapcast::bench::ReleaseLogLevel logLevel;
    ShopGame game;
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { game.Step(); });
    Report(state, allocations);
}

void BM_BoostersShopGoldChangeFrame(benchmark::State& state) {
    tapcast::bench::FindSourceData();
    const tapcast::bench::ReleaseLogLevel logLevel;
    ShopGame game;
    int sign = -1;
    const auto frame = [&] {
        game.ChangeGold(sign);
        sign = -sign;
        game.Step();
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf(frame);
    Report(state, allocations);
}

}  // namespace

BENCHMARK(BM_BoostersShopShownFrame);
BENCHMARK(BM_BoostersShopGoldChangeFrame);
TAPCAST_BENCH_BASELINE(BM_BoostersShopShownFrame, BM_IdleLoopMainFrame);
TAPCAST_BENCH_BASELINE(BM_BoostersShopGoldChangeFrame, BM_BoostersShopShownFrame);
