/*
 * Moves the offer through its states: Ready to Going on a start command, Going to Cooldown on a
 * raise or a time-out, and Cooldown to Ready when its time is up. The state lives in the service,
 * while the two countdowns live here and are set on entering their states. The state is read once
 * a Run, so a frame makes at most one move.
 */
#include "features/ad-stuff/Systems/AdStuffTimeSystem.h"

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

void AdStuffTimeSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Stuffs.get();
    _shouldRun = _config != nullptr && _config->IsPurchaseForAdAvailable;
    if (!_shouldRun) return;
    shell::ServicesContext& services = context.Services();
    _adStuff = &services.Get<AdStuffService>();
    _screens = &services.Get<shell::ScreensService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithoutOffline();
}

void AdStuffTimeSystem::Run() {
    if (!_shouldRun) return;
    // Taken in every state, even Ready, so that time spent waiting is not charged to the next
    // countdown in one go.
    const auto dt = static_cast<float>(_timer->PopAndReset());
    switch (_adStuff->State()) {
        case AdStuffService::EState::Cooldown:
            _cooldownSecsLeft -= dt;
            if (_cooldownSecsLeft <= 0) _adStuff->SetReady();
            break;
        case AdStuffService::EState::Going:
            // Tested before the countdown, so a raise in the offer's last frame is not reported as
            // a time-out as well.
            if (!_appliedEvent->IsEmpty()) {
                StartCooldown();
                break;
            }
            // The offer's time stands while its item's screen is the one shown.
            if (_screens->ShownScreenType().Name() == shell::StuffIdAndTypeExt::GetScreenTypeName(_adStuff->StuffId())) break;
            _goingSecsLeft -= dt;
            if (_goingSecsLeft <= 0) {
                StartCooldown();
                _timeoutEvent->Add();
            }
            break;
        case AdStuffService::EState::Ready:
            if (_startCmd->IsEmpty()) break;
            // The started event carries no item, so the service must name it before the event goes
            // out.
            _adStuff->SetGoing(_startCmd->GetAny().StuffId);
            _goingSecsLeft = _config->PurchaseForAdSecsToDenyWhenClosed;
            _startedEvent->Add();
            break;
    }
}

// The interval is chosen when the cool-down begins; buying the no-ads offer during one changes
// only the next.
void AdStuffTimeSystem::StartCooldown() {
    _adStuff->SetCooldown();
    _cooldownSecsLeft = _noAdsFull->IsPurchased() ? _config->PurchaseForAdIntervalSecsAfterNoAdsFull
                                                  : _config->PurchaseForAdIntervalSecs;
}

}  // namespace tapcast::features
