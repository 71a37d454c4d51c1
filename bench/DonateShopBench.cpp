// The running game over its own scene and shipped data with the donation shop's extended view
// shown (both free gifts cooling, their timers refreshed every 0.4 s), against the idle-loop
// frame measured in the same run. "allocs_per_frame" counts the heap allocations of a warm
// frame (the goal is 0).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include <stdexcept>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using tapcast::features::UiDonateShopScreen;
namespace root = tapcast::root;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 600;

// The game started over a new save, restarted with the extended shop, the shop open.
struct ExtendedShopGame {
    ExtendedShopGame() : launch(dir.path()) {
        if (!launch.RunStartup() || launch.startup->HasFailed()) throw std::runtime_error("the game did not start");
        WaitForScreens();
        tapcast::features::ConfigDonates& donates = *Context().Configs().Donates;
        donates.UseExtendedDonateShop = true;
        donates.UseExtendedAdSkipTicketDonateShop = false;
        bool restarted = false;
        Context().GameRestart()([&] { restarted = true; });
        if (!launch.host.StepUntil([&] { return restarted; }, 600)) throw std::runtime_error("the game did not restart");
        WaitForScreens();
        shell::ModelGame& game = *Context().Models().Game;
        game.ShopGiftMoneySecsLeft = 1e6f;
        game.ShopGiftGoldSecsLeft = 1e6f;
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>();
        auto& shop = launch.ui->Get<UiDonateShopScreen>();
        if (!launch.host.StepUntil([&] { return shop.IsShown(); }, 60)) throw std::runtime_error("the shop did not open");
        shop.GetShop<tapcast::features::UiDonateShopExtendedView>();
        launch.host.StepFrames(kWarmFrames);
    }
    void WaitForScreens() {
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
    }
    root::GameContext& Context() const { return launch.startup->Context(); }
    void Step() { launch.host.StepFrames(1); }

    tapcast::testing::TempDir dir;
    root::test::StartupLaunch launch;
};

void BM_DonateShopExtendedShownFrame(benchmark::State& state) {
    tapcast::bench::FindSourceData();
    const tapcast::bench::ReleaseLogLevel logLevel;
    ExtendedShopGame game;
    tapcast::bench::MeasureFrames(state, [&] { game.Step(); });
}

}  // namespace

BENCHMARK(BM_DonateShopExtendedShownFrame);
TAPCAST_BENCH_BASELINE(BM_DonateShopExtendedShownFrame, BM_IdleLoopMainFrame);
