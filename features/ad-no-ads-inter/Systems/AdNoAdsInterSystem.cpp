/*
 * Each Run counts a waiting progress command, then lets the timer advance the period, then answers
 * icon taps. Availability is read once in Init; when the offer is off, _timer stays null and Run
 * returns before reaching it.
 */
#include "features/ad-no-ads-inter/Systems/AdNoAdsInterSystem.h"

#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void AdNoAdsInterSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _service = &services.Get<AdNoAdsInterService>();
    _shouldRun = _service->IsAvailable();
    if (!_shouldRun) return;
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
}

void AdNoAdsInterSystem::Run() {
    if (!_shouldRun) return;
    if (!_progressCmd->IsEmpty()) {
        _service->IncreaseProgress();
        _progressEvent->Add();
    }
    if (_timer->IsTargetDelayPassed()) {
        const auto secs = static_cast<float>(_timer->PopAndReset());
        if (_service->TryPopAdCooldown(secs)) {
            _screenHideCmd->Add().ScreenType = kScreen;
            _timeoutEvent->Add();
        } else if (_service->SecsLeft() > 0) {
            _timerChangedEvent->Add();
        }
    }
    for (const ui::IconTappedEvent& e : _iconTappedEvent) {
        if (e.Id != shell::EIconId::AdNoAdsCumulative) continue;
        _screenShowCmd->Add().ScreenType = kScreen;
        // Several taps in one frame need just one show command.
        break;
    }
}

}  // namespace tapcast::features
