/*
 * Turns purchase events, icon taps and start commands into changes of the boost seconds, and
 * reports those changes as events and screen commands. Init decides by ownership of the product
 * whether Run does anything at all. Run works in a fixed order: the purchase, which ends the work
 * for good, then the icon tap, the start commands, and last the count-down.
 */
#include "features/ad-boosts/Systems/AdBoostsSystem.h"

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void AdBoostsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _adBoostsService = &services.Get<AdBoostsService>();
    _screenService = &services.Get<shell::ScreensService>();
    _shouldRun = !services.Get<NoAdsFullService>().IsPurchased();
    if (!_shouldRun) {
        // The product keeps both boosts on for good; a boost an older save left at 0 gets
        // the second a restart would give it.
        if (!_adBoostsService->IsTapBoostGoing()) _adBoostsService->StartOrExtendTapBoost(1);
        if (!_adBoostsService->IsPassiveBoostGoing()) _adBoostsService->StartOrExtendPassiveBoost(1);
        return;
    }
    // Made only for a player without the product, so the pointer stays null for an owner; the
    // _shouldRun test at the top of Run keeps it from being used.
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
}

void AdBoostsSystem::Run() {
    if (!_shouldRun) return;
    // Comes first and returns, so the second just added to each boost is never counted off: with
    // _shouldRun false, later frames don't reach the count-down.
    if (!_noAdsFullPurchasedEvent->IsEmpty()) {
        _adBoostsService->StartOrExtendTapBoost(1);
        _startedEvent->Add().IsTapBoost = true;
        _adBoostsService->StartOrExtendPassiveBoost(1);
        _startedEvent->Add().IsTapBoost = false;
        HideScreen();
        _shouldRun = false;
        return;
    }
    if (!_iconTappedEvent->IsEmpty()) {
        // One tap is handled per frame, and taps on icons other than the two boosts' are ignored
        // here.
        const shell::EIconId tapped = _iconTappedEvent->GetAny().Id;
        if (tapped == shell::EIconId::AdTapBoost) _screenShowCmd->Add().ScreenType = kTapScreen;
        else if (tapped == shell::EIconId::AdPassiveBoost) _screenShowCmd->Add().ScreenType = kPassiveScreen;
    }
    for (const AdBoostStartCmd& cmd : _startCmd) {
        if (cmd.IsTapBoost) _adBoostsService->StartOrExtendTapBoost(cmd.Duration);
        else _adBoostsService->StartOrExtendPassiveBoost(cmd.Duration);
        _startedEvent->Add().IsTapBoost = cmd.IsTapBoost;
        _timer->PopAndReset();  // what was gathered since the last tick is not taken off
        HideScreen();
    }
    if (!_timer->IsTargetDelayPassed()) return;
    // The delta can be far above one second after time away: with 600 seconds left and 3600
    // gathered, the boost stops at 0 and raises a single end event.
    const auto delta = static_cast<float>(_timer->PopAndReset());
    // The going check must stay in front: TryPop also returns true for a counter that is already
    // 0, so without the check a stopped boost would raise its end event on each tick.
    if (_adBoostsService->IsPassiveBoostGoing() && _adBoostsService->TryPopPassiveBoostSecs(delta))
        _endedEvent->Add().IsTapBoost = false;
    if (_adBoostsService->IsTapBoostGoing() && _adBoostsService->TryPopTapBoostSecs(delta))
        _endedEvent->Add().IsTapBoost = true;
}

void AdBoostsSystem::HideScreen() {
    // Looks at the shown screen first, so a boost started while some other screen is open leaves
    // that screen alone.
    const shell::ScreenType shown = _screenService->ShownScreenType();
    if (shown == kPassiveScreen || shown == kTapScreen) _screenHideCmd->Add().ScreenType = shown;
}

}  // namespace tapcast::features
