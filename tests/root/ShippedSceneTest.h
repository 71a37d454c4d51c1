#pragma once
// A test over the shipped game in its own scene: launched over the test's folder (or a given
// one) with an ad network whose rewarded videos load at once, played until screens may open,
// and whatever screen the start-up opened closed; past the narrative scenes unless asked. Derived fixtures add their own recorders
// through `configure` and their own helpers.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/console/PlixConsoleTab.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/GameContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/console/UiConsole.h"

namespace tapcast::root::test {

class ShippedSceneTest : public ::testing::Test {
protected:
    struct LaunchOptions {
        // Runs on the start-up component before its first frame (registering recorders).
        std::function<void(GameStartup&)> configure;
        ESettingsPreset preset = ESettingsPreset::Release;
        platform::SimulatedStore* store = nullptr;
        std::filesystem::path folder;  // empty: the test's own
        std::optional<platform::AdNetworkSettings> network;  // none: rewarded videos that load at once
        // Runs on the built scene before the start-up (changing the loaded modes' configs).
        std::function<void(GameScene&)> configureScene;
        // By default the game starts past the narrative scenes.
        ENarrativeScenes scenes = ENarrativeScenes::Past;
    };

    void Launch() { Launch(LaunchOptions{}); }
    void Launch(LaunchOptions options) {
        const std::filesystem::path folder = options.folder.empty() ? dir.path() : options.folder;
        launch = std::make_unique<StartupLaunch>(folder, std::move(options.configure), options.preset, options.store);
        launch->SetNarrativeScenes(options.scenes);
        if (options.configureScene) options.configureScene(*launch->game);
        ads = std::make_unique<platform::SimulatedAdNetwork>(launch->host, options.network.value_or(InstantRewardedNetwork()));
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        // Screens open once the start-up's own have had their turn.
        const auto& screens = Service<shell::ScreensService>();
        ASSERT_TRUE(StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        Step(30);
        CloseAnyScreen();
    }
    void TearDown() override {
        if (launch) launch->game.reset();  // the ads module leaves the network before it goes
        ads.reset();
        launch.reset();
    }

    GameContext& Context() const { return launch->startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    plix::PlixSignalsContext& Signals() const { return Context().PlixSignals(); }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    template <class T>
    T& Screen() const {
        return launch->ui->Get<T>();
    }
    void Step(int frames = 1) { launch->host.StepFrames(static_cast<std::uint64_t>(frames)); }
    bool StepUntil(const std::function<bool()>& done, std::uint64_t frames = 60 * 60) { return launch->host.StepUntil(done, frames); }
    double Secs() const { return launch->host.Time(); }
    // Closes the screen shown now, as its close button would, and lets it go.
    void CloseAnyScreen() {
        const shell::ScreenType shown = Service<shell::ScreensService>().ShownScreenType();
        if (shown.IsNull()) return;
        Signals().Get<shell::ScreenHideCmd>().Add().ScreenType = shown;
        Step(5);
    }
    // Closes the purchase offers' screens that opened by themselves (their rules come due as
    // play goes on), so that a test about another screen meets that one next.
    void CloseOfferScreens() {
        for (int i = 0; i < 8; ++i) {
            const shell::ScreenType shown = Service<shell::ScreensService>().ShownScreenType();
            if (shown.IsNull() || !shown.Name().starts_with("UiDonateOffer")) return;
            CloseAnyScreen();
        }
    }
    // Presses the debug console's button `label` on its page `page` (a debug-preset launch).
    void ClickConsole(std::string_view page, std::string_view label) {
        ASSERT_TRUE(test::ClickConsole(launch->scene, page, label));
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
    std::unique_ptr<platform::SimulatedAdNetwork> ads;
};

}  // namespace tapcast::root::test
