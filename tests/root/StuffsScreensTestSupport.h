#pragma once
// The game's own scene over the shipped data with the stuffs screens at hand: a started game
// whose saved state a test rewrites and restarts from, money given as the game gives it, the
// rows, toggles and toast read from the scene tree, and a finger on the scene's input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "features/money/Services/MoneyService.h"
#include "features/stuffs/UI/UiStuffChangedNotif.h"
#include "features/stuffs/UI/UiStuffToggle.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/HudScreenTypes.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {

class StuffsGame {
public:
    // `tune` changes the mode's configs before the game starts.
    explicit StuffsGame(const std::filesystem::path& folder, const std::function<void(shell::ConfigsContext&)>& tune = {})
        : launch(folder) {
        if (tune) tune(launch.game->Modes().Modes.front().Configs);
    }

    ::testing::AssertionResult Start() {
        if (!launch.RunStartup() || launch.startup->HasFailed())
            return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
        return WaitForScreens();
    }
    // Writes the saved game and starts the game again over it, as a restart does: every
    // service and every row begins from the edited state.
    ::testing::AssertionResult Restart(const std::function<void(shell::ModelGame&)>& edit) {
        edit(Game());
        bool done = false;
        Context().GameRestart()([&] { done = true; });
        if (!launch.host.StepUntil([&] { return done; }, 600)) return ::testing::AssertionFailure() << "no restart";
        return WaitForScreens();
    }

    GameContext& Context() const { return launch.startup->Context(); }
    shell::ModelGame& Game() const { return *Context().Models().Game; }
    template <class T>
    T& Service() const {
        return Context().Services().Get<T>();
    }
    template <class T>
    plix::PlixSignal<T>& Pool() const {
        return Context().PlixSignals().Get<T>();
    }
    shell::ConfigsContext& Configs() const { return Context().Configs(); }

    features::UiStuffsScreen& Screen(shell::EStuffType type) const {
        return dynamic_cast<features::UiStuffsScreen&>(launch.ui->Get(ui::kStuffsScreens.at(static_cast<std::size_t>(type))));
    }
    features::UiStuffItem& Row(shell::EStuffId id) const {
        return Screen(shell::StuffIdAndTypeExt::ToType(id)).GetItem(shell::StuffIdAndTypeExt::ToIndexInType(id));
    }
    features::UiStuffToggle& Toggle(shell::EStuffType type) const {
        return dynamic_cast<features::UiStuffToggle&>(*launch.game->MainPanels().BotPanel.Require().GetToggle(type));
    }
    features::UiStuffChangedNotif& Toast() const {
        return launch.game->MainPanels().TopPanel.Require().StuffChangedNotif.As<features::UiStuffChangedNotif>();
    }
    shell::ScreenType ShownScreen() const { return Service<shell::ScreensService>().ShownScreenType(); }
    int Lvl(shell::EStuffId id) const { return Game().Stuffs.at(static_cast<std::size_t>(id)).Lvl; }

    // Money as a reward brings it: the purchasing states follow in the next frame.
    void GiveMoney(float amount) const {
        Service<features::MoneyService>().Change(amount, true, shell::ESource::QA, Pool<shell::MoneyChangedEvent>());
    }

    // A finger down at the centre of `object`, held until Release.
    void Touch(const platform::scene::SceneObject& object) const {
        const auto point = launch.scene.Events().ScreenPointOf(object);
        ASSERT_TRUE(point) << object.Name();
        launch.scene.GetInput().TouchDown(*point);
    }
    void Release() const { launch.scene.GetInput().TouchUp(); }
    // A whole tap through the scene's input, and two frames for the systems to act on it.
    void Tap(const platform::scene::SceneObject& object) {
        Touch(object);
        Step(1);
        Release();
        Step(2);
    }
    void Step(int frames) { launch.host.StepFrames(static_cast<std::uint64_t>(frames)); }
    double Now() const { return launch.host.Time(); }

    StartupLaunch launch;

private:
    // The panels slide in once the opening switch has ended; screens may open from then on.
    ::testing::AssertionResult WaitForScreens() {
        const auto& screens = Service<shell::ScreensService>();
        if (!launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60))
            return ::testing::AssertionFailure() << "screens never open";
        launch.host.StepFrames(30);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace tapcast::root::test
