#pragma once
// The game's own scene over the shipped data with the simulated ad network, for the ad
// features' scene tests: a recorder of the test's placed last in the main group, the game
// started with no screen left open, its services, signals and screens at hand, and a restart
// over the saved state.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/IPlixSystem.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/random/Random.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {

// Interstitials fill at once and pay less than videos, so a video stays a video.
inline platform::AdNetworkSettings InstantFillingNetwork() {
    platform::AdNetworkSettings s = InstantRewardedNetwork();
    s.interstitial.fills = true;
    s.interstitial.loadDelaySeconds = 0;
    s.interstitial.revenue = 0.001;
    return s;
}

class AdSceneTest : public ::testing::Test {
protected:
    // The test's recorder, made anew for each launch.
    virtual std::unique_ptr<plix::IPlixSystem> MakeRecorder() = 0;

    void TearDown() override { Close(); }

    void Launch(const platform::AdNetworkSettings& network, std::uint64_t seed) {
        platform::Random::Shared().Seed(seed);
        launch = std::make_unique<StartupLaunch>(dir.path(), [this](GameStartup& s) {
            RegisterAtLastFreeMainPlace(s.SystemsRegistry(), [this] { return MakeRecorder(); });
        });
        ads = std::make_unique<platform::SimulatedAdNetwork>(launch->host, network);
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        WaitForScreens();
    }
    void Close() {
        if (launch) launch->game.reset();
        ads.reset();
        launch.reset();
    }
    // Starts the game again over the saved state, as a restart does.
    void Restart() {
        bool done = false;
        Context().GameRestart()([&] { done = true; });
        ASSERT_TRUE(launch->host.StepUntil([&] { return done; }, 600));
        WaitForScreens();
    }

    GameContext& Context() const { return launch->startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    template <class T>
    plix::PlixSignal<T>& Pool() const {
        return Context().PlixSignals().Get<T>();
    }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    void Step(int frames) { launch->host.StepFrames(static_cast<std::uint64_t>(frames)); }
    void StepSecs(double secs) {
        const double start = launch->host.Time();
        launch->host.StepUntil([&] { return launch->host.Time() - start >= secs; }, 60 * 60 * 10);
    }
    void CloseAnyScreen() {
        const shell::ScreenType shown = Shown();
        if (shown.IsNull()) return;
        Pool<shell::ScreenHideCmd>().Add().ScreenType = shown;
        Step(5);
    }
    void ShowScreen(shell::ScreenType type) {
        Pool<shell::ScreenShowCmd>().Add().ScreenType = type;
        Step(3);
        ASSERT_EQ(Shown(), type);
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
    std::unique_ptr<platform::SimulatedAdNetwork> ads;

private:
    void WaitForScreens() {
        const auto& screens = Service<shell::ScreensService>();
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        Step(30);
        CloseAnyScreen();
    }
};

}  // namespace tapcast::root::test
