/*
 * Carries the offer's state from NoAdsFullService to the screen and changes none of it; the
 * countdown itself is done by NoAdsFullSystem. _screen doubles as the on switch: Init sets it only
 * when there is something to fill, and Run returns at once while it is null.
 */
#include "features/no-ads-full/Systems/UiNoAdsFullScreenSystem.h"

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiNoAdsFullScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Donates.get();
    _service = &context.Services().Get<NoAdsFullService>();
    _screen = nullptr;
    if (_config == nullptr || !_service->IsAvailable() || _service->IsPurchased()) return;
    UiNoAdsFullScreen* screen = _screens ? ui::FindScreen<UiNoAdsFullScreen>(_screens(context)) : nullptr;
    if (screen == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiNoAdsFullScreenSystem: the scene has no no-ads screen; the system stays idle");
        return;
    }
    // From here Run may use _timer and _config, both of which are set whenever _screen is.
    _screen = screen;
    _timer = &context.Services().Get<shell::TimeService>().CreateTimerWithOffline(1);
    _screen->SetData(shell::EDonateId::NoAdsFullNew, shell::EDonateId::NoAdsFullNoDiscountNew, _config->NoAdsFullDiscount);
}

void UiNoAdsFullScreenSystem::Run() {
    if (_screen == nullptr) return;
    if (!_purchasedEvent->IsEmpty()) {
        _screen = nullptr;
        return;
    }
    // Updates are skipped while the screen is hidden, so showing it refreshes both the button and
    // the time. A price change in the same Run needs no extra step, since SetState reads the
    // current period.
    if (shell::EventExtensions::IsShown<UiNoAdsFullScreen>(_screenShownEvent)) {
        SetState();
        SetTimer();
        return;
    }
    if (!_screen->IsShown()) return;
    if (!_priceChangedEvent->IsEmpty()) {
        SetState();
        SetTimer();
    } else if (_timer->IsTargetDelayPassed()) {
        SetTimer();
    }
}

void UiNoAdsFullScreenSystem::SetState() {
    // Without rotation the discount button is used whatever the saved flag says.
    if (!_config->NoAdsFullUsePriceRotation || _service->IsDiscountPrice()) _screen->SetDiscountSate();
    else _screen->SetFullSate();
}

void UiNoAdsFullScreenSystem::SetTimer() {
    // The popped value is not needed, as the time shown comes from the service; the reset restarts
    // the one-second wait, also after a refresh caused by a show or a price change.
    _timer->PopAndReset();
    _screen->SetTimer(_service->SecsLeft());
}

}  // namespace tapcast::features
