/*
 * Decides when the restart screen is asked for. Run keeps three latches, for finished content, the
 * promo wait and the first showing, and the automatic request needs all of them in the right
 * position as well as a passed delay. Taps on the icon go straight to a request without consulting
 * the latches. Init resets this state, and each latch flips at most once until the next Init.
 */
#include "features/game-restart/Systems/UiGameRestartOfferSystem.h"

#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/game-restart/UI/UiGameRestartScreen.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/promo/Services/ContentFinished.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ConfigExtra.h"
#include "platform/frame/FrameHost.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using shell::EIconId;

UiGameRestartOfferSystem::UiGameRestartOfferSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels,
                                                   ui::UiPanelsAccess::ScreensAccess screens)
    : _mainPanels(std::move(mainPanels)), _screens(std::move(screens)) {
    // Tests the members, since the parameters are already moved from.
    if (!_mainPanels || !_screens) throw std::invalid_argument("UiGameRestartOfferSystem needs the panels and the screens");
}

void UiGameRestartOfferSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configArea = context.Configs().Area.get();
    _configExtra = context.Configs().Extra.get();
    if (_configArea == nullptr || _configExtra == nullptr)
        throw std::logic_error("UiGameRestartOfferSystem needs ConfigArea and ConfigExtra");
    shell::ServicesContext& services = context.Services();
    _area = &services.Get<AreaService>();
    _narrative = &services.Get<NarrativeService>();
    _screensService = &services.Get<shell::ScreensService>();
    _panel = &_mainPanels(context).OffersRightPanel.Require();
    _frameHost = &platform::FrameHost::Require();
    UiGameRestartScreen* screen = ui::FindScreen<UiGameRestartScreen>(_screens(context));
    if (screen == nullptr) throw std::logic_error("UiGameRestartOfferSystem needs the restart screen in the scene");
    // The reward comes from the config and is set once here, so showing the screen later needs no
    // further data.
    screen->Set(_configExtra->GameRestartRewardGold);
    _nextCheckTime = 0;
    _nextFirstShowTime = 0;
    _isFirstShown = false;
    // Without the promo there is no wait at all, and the zero first-show time lets the offer
    // through at once.
    _isWaitPromo = _configExtra->UsePromo;
    // Tested here too, so content finished before this start is known without waiting for the
    // first timed check. It reads the services and the area config, so it must follow their
    // lookup.
    _shouldFirstShow = ShouldShow();
}

bool UiGameRestartOfferSystem::ShouldShow() const {
    return IsContentFinished(*_area, *_configArea, *_narrative);
}

void UiGameRestartOfferSystem::Run() {
    const double now = _frameHost->Time();
    // Once true, the result is kept and the test stops. The next check counts from this run and
    // not from the planned time: a check made at 5.4 puts the next one at 6.4.
    if (!_shouldFirstShow && now >= _nextCheckTime) {
        _nextCheckTime = now + kCheckSecs;
        _shouldFirstShow = ShouldShow();
    }
    // The answer is taken even while the content is unfinished, and the delay starts then: an
    // answer at 20 with a delay of 5 allows the offer from 25.
    if (_isWaitPromo && !_promoResultEvent->IsEmpty()) {
        _isWaitPromo = false;
        _nextFirstShowTime = now + _configExtra->PromoDelayBeforeRestart;
    }
    constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiGameRestartScreen>();
    // Added on every run in which the conditions hold, because the request itself changes no
    // latch.
    if (_shouldFirstShow && !_isFirstShown && !_isWaitPromo && now >= _nextFirstShowTime &&
        !_screensService->IsAnyScreenShown())
        _screenShowCmd->Add().ScreenType = kScreen;
    // The shown event sets the latch, so a request that led to no showing is repeated. It also
    // brings in the icon once, on the first showing, however the screen was opened.
    if (shell::EventExtensions::IsShown<UiGameRestartScreen>(_screenShownEvent) && !_isFirstShown) {
        _isFirstShown = true;
        _panel->Show(EIconId::GameRestart, false);
    }
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent)
        if (tapped.Id == EIconId::GameRestart) _screenShowCmd->Add().ScreenType = kScreen;
}

}  // namespace tapcast::features
