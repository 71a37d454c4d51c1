/*
 * Turns the closing of a trigger screen into an interstitial and, after a shown one, into the
 * commands and the event that follow it. Run looks for the first trigger screen among this frame's
 * hidden ones, ShowInter asks the service and then the ads manager, and ShowInterHandler runs only
 * when the manager reports success. Init fills the pointers that the rest uses unchecked.
 */
#include "features/ads-inters/Systems/AdsIntersSystem.h"

#include <algorithm>
#include <stdexcept>

#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/ads/AdsManager.h"

namespace tapcast::features {

// ScreenType::Of needs only the names of these types, so declaring them here is enough. They must
// stay in this namespace to name the same screens as elsewhere.
class UiAdNoAdsInterScreen;
class UiNoAdsInterScreen;

void AdsIntersSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().Donates) throw std::logic_error("AdsIntersSystem needs ConfigDonates");
    _configDonates = context.Configs().Donates.get();
    shell::ServicesContext& services = context.Services();
    _adsIntersService = &services.Get<AdsIntersService>();
    _adNoAdsInterService = &services.Get<AdNoAdsInterService>();
    _noAdsInterService = &services.Get<NoAdsInterService>();
    _adsManager = &context.AdsManager();
}

void AdsIntersSystem::Run() {
    for (const shell::ScreenHiddenEvent& e : _screenHiddenEvent) {
        if (!IsTriggerScreen(e.ScreenType)) continue;
        ShowInter();
        // The try is spent even when the rules refuse it; later events of the frame are not looked
        // at.
        break;
    }
}

bool AdsIntersSystem::IsTriggerScreen(shell::ScreenType type) {
    return std::find(kTriggerScreens.begin(), kTriggerScreens.end(), type) != kTriggerScreens.end();
}

void AdsIntersSystem::ShowInter() {
    if (!_adsIntersService->ShouldBeShown().Allowed) return;
    if (_adsManager->TryShowLoadedInterstitial(kLocation)) ShowInterHandler();
}

void AdsIntersSystem::ShowInterHandler() {
    // Raised before it is read, so the first interstitial ever shown is number 1, and a setting of
    // 3 takes its turn at 3, 6 and 9.
    _adsIntersService->IncreaseWatchedCount();
    const int count = _adsIntersService->WatchedCount();
    const bool cumulative = _adNoAdsInterService->IsAvailable();
    const bool product = _noAdsInterService->IsAvailable();
    // The screen and the icon have separate intervals: with 2 and 3, count 4 brings only the
    // screen, 3 only the icon and 6 both. When neither offer is available, a turn passes with
    // nothing added.
    if (IsTurn(count, _configDonates->NoAdsInterCountToShowBanner)) {
        if (cumulative) _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiAdNoAdsInterScreen>();
        else if (product) _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsInterScreen>();
    }
    if (IsTurn(count, _configDonates->NoAdsInterCountToShowIcon)) {
        if (cumulative) _showOfferIconCmd->Add().OfferId = shell::EOfferId::AdNoAdsInter;
        else if (product) _showOfferIconCmd->Add().OfferId = shell::EOfferId::DonateNoAdsInter;
    }
    _adWatchedEvent->Add().Id = shell::EAdId::Interstitial;
}

}  // namespace tapcast::features
