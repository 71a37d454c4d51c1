#pragma once
// One launch of the game's own scene over the shipped data, with the settings screen at
// hand and a finger that taps scene objects through the scene's input: down in one frame
// (the press: its sound and vibration), up in the next (the click).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "features/settings/UI/UiSettingsScreen.h"
#include "game/root/GameContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {

class SettingsRun {
public:
    explicit SettingsRun(const std::filesystem::path& folder, std::function<void(GameStartup&)> configure = {})
        : launch(folder, std::move(configure)) {}

    // Start-up ended, and the panels are in: screens open from then on.
    ::testing::AssertionResult Start() {
        if (!launch.RunStartup() || launch.startup->HasFailed())
            return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
        return PanelsIn();
    }
    // After a start or a restart: the opening switch ended and the panels slid in.
    ::testing::AssertionResult PanelsIn() {
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        if (!launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60))
            return ::testing::AssertionFailure() << "the opening switch did not end";
        launch.host.StepFrames(60);
        return ::testing::AssertionSuccess();
    }

    GameContext& Context() const { return launch.startup->Context(); }
    features::UiSettingsScreen& Screen() const { return launch.ui->Get<features::UiSettingsScreen>(); }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    shell::ScreenType ShownScreen() const { return Service<shell::ScreensService>().ShownScreenType(); }

    // The finger goes down on the object's centre: the press runs in the next frame.
    void Down(const platform::scene::SceneObject& object) {
        const auto point = launch.scene.Events().ScreenPointOf(object);
        ASSERT_TRUE(point) << object.Name() << " is not on the screen";
        launch.scene.GetInput().TouchDown(*point);
        launch.host.StepFrames(1);
    }
    // The finger lifts: the click runs in the next frame, and the systems after it.
    void Up() {
        launch.scene.GetInput().TouchUp();
        launch.host.StepFrames(1);
    }
    void Tap(const platform::scene::SceneObject& object) {
        Down(object);
        Up();
    }
    void Tap(const platform::scene::Component& component) { Tap(component.Owner()); }

    // The top panel's settings button, tapped, and the frames until the screen shows.
    ::testing::AssertionResult OpenSettings() {
        Tap(launch.game->MainPanels().TopPanel.Require()._settingsButton.Require());
        const shell::ScreenType settings = shell::ScreenType::Of<features::UiSettingsScreen>();
        if (!launch.host.StepUntil([&] { return ShownScreen() == settings; }, 30))
            return ::testing::AssertionFailure() << "the settings screen did not show";
        if (launch.startup->HasFailed()) return ::testing::AssertionFailure() << launch.startup->Failure();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Restart() {
        bool done = false;
        Context().GameRestart()([&] { done = true; });
        if (!launch.host.StepUntil([&] { return done; }, 600)) return ::testing::AssertionFailure() << "no restart";
        return PanelsIn();
    }

    StartupLaunch launch;
};

}  // namespace tapcast::root::test
