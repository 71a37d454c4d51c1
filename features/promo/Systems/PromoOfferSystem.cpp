/*
 * Decides when the promo is due, requests its screen and turns the player's answer into a result
 * event. Init gathers the configs and services and makes the first content check; Run then works
 * through the frame's signals. Two flags drive it: _shouldFirstShow latches once the content is
 * over, and _isFirstShown ends the automatic requests once the screen reports that it was shown.
 */
#include "features/promo/Systems/PromoOfferSystem.h"

#include <stdexcept>
#include <utility>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/promo/Services/ContentFinished.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/ConfigExtra.h"
#include "modules/sdk/QLPOpenURL.h"
#include "platform/frame/FrameHost.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

PromoOfferSystem::PromoOfferSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {
    if (!_mainPanels) throw std::invalid_argument("PromoOfferSystem needs the panels");
}

void PromoOfferSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _configArea = context.Configs().Area.get();
    _configExtra = context.Configs().Extra.get();
    if (_configArea == nullptr || _configExtra == nullptr)
        throw std::logic_error("PromoOfferSystem needs ConfigArea and ConfigExtra");
    shell::ServicesContext& services = context.Services();
    _area = &services.Get<AreaService>();
    _narrative = &services.Get<NarrativeService>();
    _screensService = &services.Get<shell::ScreensService>();
    _frameHost = &platform::FrameHost::Require();
    _nextCheckTime = 0;
    _isFirstShown = false;
    _shouldRun = _configExtra->UsePromo;
    _shouldFirstShow = false;
    // Returns before the icons panel is required, so a configuration without the promo doesn't
    // need that panel to exist.
    if (!_shouldRun) return;
    _iconsPanel = &_mainPanels(context).OffersRightPanel.Require();
    _shouldFirstShow = ShouldShow();
}

bool PromoOfferSystem::ShouldShow() const { return IsContentFinished(*_area, *_configArea, *_narrative); }

void PromoOfferSystem::Run() {
    if (!_shouldRun) return;
    constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiPromoScreen>();
    const double now = _frameHost->Time();
    // Once the flag is true the check is skipped for good, so content that later stops being
    // finished doesn't withdraw the promo. A check at 12.4 puts the next at 13.4 or later.
    if (!_shouldFirstShow && now >= _nextCheckTime) {
        _nextCheckTime = now + kCheckSecs;
        _shouldFirstShow = ShouldShow();
    }
    // The flag that ends these requests is set by the shown event, not by the request, so a
    // request that shows nothing is repeated.
    if (_shouldFirstShow && !_isFirstShown && !_screensService->IsAnyScreenShown()) _screenShowCmd->Add().ScreenType = kScreen;
    // Holds for showings opened from the icon too, so Show is called again on each of them.
    if (shell::EventExtensions::IsShown<UiPromoScreen>(_screenShownEvent)) {
        _isFirstShown = true;
        _iconsPanel->Show(shell::EIconId::Promo, false);
    }
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent)
        if (tapped.Id == shell::EIconId::Promo) _screenShowCmd->Add().ScreenType = kScreen;
    // Only emptiness is tested, so several accepts in one frame open the link once and raise one
    // event.
    if (!_promoAcceptCmd->IsEmpty()) {
        // The game hears nothing back from the browser: the tap is the acceptance.
        modules::QLPOpenURL::Open(_configExtra->PromoUrl);
        _promoResultEvent->Add().IsAccepted = true;
    } else if (!_promoDeclineCmd->IsEmpty()) {
        _promoResultEvent->Add().IsAccepted = false;
    }
}

}  // namespace tapcast::features
