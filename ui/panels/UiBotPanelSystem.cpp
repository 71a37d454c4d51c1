/*
 * Passes screen visibility on to the bottom panel's toggles and tutorial signals to its blink
 * loop. Init must come before Run, as it finds the panel and screens that Run uses. One index
 * links a screen type, its screen object and its toggle.
 */
#include "ui/panels/UiBotPanelSystem.h"

#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForSystems.h"
#include "ui/panels/HudScreenTypes.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::ui {

UiBotPanelSystem::UiBotPanelSystem(UiPanelsAccess::MainPanelsAccess mainPanels,
                                   UiPanelsAccess::ScreensAccess stuffsScreens)
    : _mainPanelsAccess(std::move(mainPanels)), _screensAccess(std::move(stuffsScreens)) {
    if (!_mainPanelsAccess || !_screensAccess)
        throw std::invalid_argument("UiBotPanelSystem needs the main panels and the stuffs screens");
}

void UiBotPanelSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    IScreensLookup& screens = _screensAccess(context);
    // Keeps addresses, so the screens must outlive this system's use of them.
    for (std::size_t i = 0; i < kStuffsScreens.size(); ++i) _screensByTypes[i] = &screens.GetScreen(kStuffsScreens[i]);
    _botPanel = &_mainPanelsAccess(context).BotPanel.Require();
}

void UiBotPanelSystem::Run() {
    // Play comes before stop, so stop wins when both arrive together. Screen events come last
    // because StopToggleAnim turns every toggle off and would undo what they set.
    if (!_tutorialPlayEvent->IsEmpty()) _botPanel->PlayToggleAnim();
    if (!_tutorialStopEvent->IsEmpty()) _botPanel->StopToggleAnim();
    for (const shell::ScreenShownEvent& e : _screenShownEvent) FollowScreen(e.ScreenType);
    for (const shell::ScreenHiddenEvent& e : _screenHiddenEvent) FollowScreen(e.ScreenType);
}

void UiBotPanelSystem::FollowScreen(shell::ScreenType screenType) {
    for (std::size_t i = 0; i < kStuffsScreens.size(); ++i) {
        // A screen that is not one of the four matches nothing and changes no toggle.
        if (kStuffsScreens[i] != screenType) continue;
        if (IUiStuffToggle* toggle = _botPanel->GetToggle(static_cast<shell::EStuffType>(static_cast<int>(i))))
            toggle->SetToggled(_screensByTypes[i]->IsShown());
        return;
    }
}

}  // namespace tapcast::ui
