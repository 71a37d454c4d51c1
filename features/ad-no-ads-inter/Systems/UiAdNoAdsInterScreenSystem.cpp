/*
 * Pushes the service's count and remaining time into the offer's screen. Init fills in what stays
 * fixed (duration and price) and stores the screen pointer, which Run then uses as its on switch.
 * The events carry no values that are read here: they say when to refresh, and the numbers come
 * from the service, so several events in one run cost one refresh.
 */
#include "features/ad-no-ads-inter/Systems/UiAdNoAdsInterScreenSystem.h"

#include <string>

#include "features/ad-no-ads-inter/Configs/ConfigNoInterAdsCumulative.h"
#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/payments/PaymentsManager.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiAdNoAdsInterScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _service = &context.Services().Get<AdNoAdsInterService>();
    _screen = nullptr;
    if (!_service->IsAvailable()) return;
    UiAdNoAdsInterScreen* screen = _screens ? ui::FindScreen<UiAdNoAdsInterScreen>(_screens(context)) : nullptr;
    if (screen == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdNoAdsInterScreenSystem: the scene has no cumulative offer screen; the system stays idle");
        return;
    }
    _screen = screen;
    // NoAdsCumulative may be empty in the configuration, so this line counts on IsAvailable()
    // having returned false above in that case.
    _screen->SetDuration(context.Configs().AdOffers->NoAdsCumulative->DurationSecs);
    // On failure the payments module gives a known product's fallback price with "$"; for a
    // product the game does not sell there is no price to show, and the line is hidden.
    double price = 0;
    std::string symbol;
    const ConfigDonatesProducts* products = context.Configs().DonatesProducts.get();
    DonateProduct cheapest;
    // The null test comes first, so a mode without a products configuration takes the hidden-price
    // path without touching CheapestId.
    const bool isKnown = products != nullptr && products->TryGetProduct(products->CheapestId, cheapest);
    if (isKnown) context.PaymentsManager().TryGetPrice(plix::EnumToString(products->CheapestId), price, symbol);
    // The call's result is not examined; a symbol left empty is what marks the price as unusable.
    if (!isKnown || symbol.empty()) _screen->HideMinimumPrice();
    else _screen->SetMinimumPrice(price, symbol);
}

void UiAdNoAdsInterScreenSystem::Run() {
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiAdNoAdsInterScreen>(_screenShownEvent)) {
        _screen->SetData(_service->Progress(), _service->SecsLeft());
        _screen->SetTimer(_service->SecsLeft());
        // Both parts have just been set from the service, so progress and timer events of the same
        // run would add nothing.
        return;
    }
    // Updates are skipped while the screen is hidden; the branch above catches up when it is next
    // shown.
    if (!_screen->IsShown()) return;
    if (!_progressEvent->IsEmpty()) _screen->SetData(_service->Progress(), _service->SecsLeft());
    if (!_timerChangedEvent->IsEmpty()) _screen->SetTimer(_service->SecsLeft());
}

}  // namespace tapcast::features
