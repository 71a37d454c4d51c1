/*
 * Each Run goes through the same order: purchase, then period countdown, then the request to show
 * the screen. The period's state lives in NoAdsFullService, so it outlasts this system, while the
 * offline-income flag is kept here and starts cleared on Init. A purchase ends the work through
 * _isRunning, which Init derives again from the saved owned flag.
 */
#include "features/no-ads-full/Systems/NoAdsFullSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

void NoAdsFullSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _config = context.Configs().Donates.get();
    _service = &services.Get<NoAdsFullService>();
    _time = &services.Get<shell::TimeService>();
    _screens = &services.Get<shell::ScreensService>();
    _stuffs = &services.Get<StuffsService>();
    _area = &services.Get<AreaService>();
    _offers = &services.Get<DonateOffersService>();
    _isOfflineScreenShown = false;
    _isRunning = !_service->IsPurchased();
    _isOffered = _isRunning && _service->IsAvailable() && _config != nullptr;
    // The timer exists only for an offered product; Run must not touch _timer or _config before
    // its _isOffered check.
    _timer = _isOffered ? &_time->CreateTimerWithOffline() : nullptr;
}

void NoAdsFullSystem::Run() {
    if (!_isRunning) return;
    if (!_rewardAppliedEvent->IsEmpty()) {
        ApplyPurchase();
        return;
    }
    if (!_isOffered) return;
    if (!_resetTimerCmd->IsEmpty()) StartNextPeriod();
    // However much time has passed, at most one period starts here: with 10 seconds left and 500
    // elapsed, the next one begins at its full length. A saved value of 0 makes the first Run
    // start a period.
    if (_service->TryPopSecs(static_cast<float>(_timer->PopAndReset()))) StartNextPeriod();
    if (shell::EventExtensions::IsShown<UiOfflineIncomeScreen>(_screenShownEvent)) _isOfflineScreenShown = true;
    if (shell::EventExtensions::IsShown<UiNoAdsFullScreen>(_screenShownEvent)) {
        // Clearing the flag when the screen really shows, not when it is asked for, keeps the
        // request repeating until then.
        _isOfflineScreenShown = false;
        _service->SetShown(true);
    }
    // Comes after the shown events are read, so an offline screen that is still up is remembered
    // and acted on once it closes.
    if (_screens->IsAnyScreenShown()) return;
    const bool isFirstShowDue =
        !_service->IsShown() && _time->GameSecsFromGameStart() >= static_cast<double>(_config->NoAdsFullShowAfterSecs);
    if (isFirstShowDue || _isOfflineScreenShown) _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsFullScreen>();
}

// The owned flag is saved before the event is added, because the banner system reads it from the
// service when it handles that event.
void NoAdsFullSystem::ApplyPurchase() {
    _service->SetPurchased(true);
    _isRunning = false;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) _stuffs->UpdateStuffLvlTimers(static_cast<shell::EStuffId>(i));
    _area->ForceStopPostponedRelocate();
    _purchasedEvent->Add();
    _offers->ReplaceNoAdsFullReward();
    plix::PlixLogger::Info(plix::ELogTag::Donates, "The no-ads-full product is owned");
}

void NoAdsFullSystem::StartNextPeriod() {
    if (!_config->NoAdsFullUsePriceRotation) {
        _service->SetDuration(_config->NoAdsFullDuration);
        return;
    }
    // Flips the saved flag, then picks the length for the new value: after a full-price period it
    // becomes true and NoAdsFullDuration applies, after a discounted one false and
    // NoAdsFullWithoutDiscountDuration. Without rotation the flag stays as it was and no event is
    // raised.
    const bool isDiscount = !_service->IsDiscountPrice();
    _service->SetDiscountPrice(isDiscount);
    _service->SetDuration(isDiscount ? _config->NoAdsFullDuration : _config->NoAdsFullWithoutDiscountDuration);
    _priceChangedEvent->Add();
}

}  // namespace tapcast::features
