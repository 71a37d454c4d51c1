#pragma once
// Keeps the bottom panel's stuffs toggles in step with their screens: after every shown or
// hidden event of a stuffs screen the toggle of its type follows whether that screen is shown
// now (so a hide and a show of one screen in a frame leave it on). Also starts and stops the
// tutorial's toggle loop.

#include <array>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/signals/TutorialStuffsOpenButtonsAnimPlayEvent.h"
#include "game/shell/signals/TutorialStuffsOpenButtonsAnimStopEvent.h"
#include "ui/panels/UiPanelsAccess.h"
#include "ui/screens/IUiScreen.h"

namespace tapcast::ui {

class UiBotPanel;

class UiBotPanelSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Throws std::invalid_argument for an empty accessor.
    UiBotPanelSystem(UiPanelsAccess::MainPanelsAccess mainPanels, UiPanelsAccess::ScreensAccess stuffsScreens);

    // Takes the four stuffs screens (a missing one throws, as the screens lookup does) and
    // the bottom panel.
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void FollowScreen(shell::ScreenType screenType);

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<shell::TutorialStuffsOpenButtonsAnimPlayEvent, plix::Consume> _tutorialPlayEvent{this};
    plix::Pool<shell::TutorialStuffsOpenButtonsAnimStopEvent, plix::Consume> _tutorialStopEvent{this};

    UiPanelsAccess::MainPanelsAccess _mainPanelsAccess;
    UiPanelsAccess::ScreensAccess _screensAccess;
    std::array<IUiScreen*, 4> _screensByTypes{};
    UiBotPanel* _botPanel = nullptr;
};

}  // namespace tapcast::ui
