/*
 * Looks the screens up once in Init, keeps plain pointers to them, and pushes the service's two
 * flags to those it found. The push happens at the end of Init and again in Run when a purchase
 * event arrives. Both flags are read afresh each time, so nothing about ownership is stored here.
 */
#include "features/no-ads-full/Systems/UiNoAdsFullBannerSystem.h"

#include <exception>

#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/ad-offers-core/UI/UiAdOfferScreens.h"
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

void UiNoAdsFullBannerSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _noAdsFull = &context.Services().Get<NoAdsFullService>();
    _screens.fill(nullptr);
    _boostScreens.fill(nullptr);
    // With an empty accessor both arrays stay null and UpdateScreens changes nothing.
    if (_screensAccess) {
        try {
            ui::IScreensLookup& lookup = _screensAccess(context);
            _screens = {ui::FindScreen<UiAdMoneyScreen>(lookup), ui::FindScreen<UiAdGoldScreen>(lookup),
                        ui::FindScreen<UiAdSupplyScreen>(lookup), ui::FindScreen<UiMoneyBubbleGoldScreen>(lookup)};
            _boostScreens = {ui::FindScreen<UiAdPassiveBoostScreen>(lookup), ui::FindScreen<UiAdTapBoostScreen>(lookup)};
        } catch (const std::exception&) {  // a game without screens
            // The boost lookup can throw after _screens has been filled, so both arrays are
            // cleared again to avoid a half-filled set.
            _screens.fill(nullptr);
            _boostScreens.fill(nullptr);
        }
    }
    UpdateScreens();
}

void UiNoAdsFullBannerSystem::Run() {
    if (!_purchasedEvent->IsEmpty()) UpdateScreens();
}

void UiNoAdsFullBannerSystem::UpdateScreens() {
    const bool available = _noAdsFull->IsAvailable();
    const bool purchased = _noAdsFull->IsPurchased();
    for (UiAdOfferScreenBase* screen : _screens)
        if (screen != nullptr) screen->SetNoAdsState(available, purchased);
    // The boost screens are held under another type, so they need their own loop for the same
    // call.
    for (UiAdBoostScreen* screen : _boostScreens)
        if (screen != nullptr) screen->SetNoAdsState(available, purchased);
}

}  // namespace tapcast::features
