/*
 * Turns this frame's commands and events into changes of the offer, in a fixed order: price,
 * no-ads purchase, start, paid refresh, takes, unlock, then countdowns. The saved state lives in
 * AdMultiRvService, and this system decides when to change it and announces what happened. Each
 * change also adds a state-changed event, which the button and screen systems redraw from.
 */
#include "features/ad-multi-rv/Systems/AdMultiRvSystem.h"

#include <exception>
#include <utility>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

class UiAdMultiRvScreen;

using shell::EAdMultiRvState;

void AdMultiRvSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _service = &services.Get<AdMultiRvService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _area = &services.Get<AreaService>();
    _gold = &services.Get<GoldService>();
    _rewards = &services.Get<RewardsService>();
    _config = _service->Config();
    // When this is false Init stops before creating the timer, so Run and everything it calls must
    // stay behind the same flag.
    _shouldRun = _config != nullptr && _service->State() != EAdMultiRvState::Disabled;
    if (!_shouldRun) return;
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline(1);
    // Covers a player who is already far enough when the game loads, as no relocation event would
    // come for that; Run handles later arrivals.
    if (_service->State() == EAdMultiRvState::NotStarted && _area->Area() >= _config->UnlockArea) Start();
}

void AdMultiRvSystem::Start() {
    _service->RefreshRewards();
    _startedEvent->Add();
    StateChanged();
}

void AdMultiRvSystem::Run() {
    if (!_shouldRun) return;
    // The price is set when the screen opens and held until it opens again, so the amount charged
    // is the one displayed. The cast drops the fraction: a multiplier of 2.5 and a base of 101
    // give 252.
    if (shell::EventExtensions::IsShown<UiAdMultiRvScreen>(_screenShownEvent))
        _service->RefreshingRewardsGoldCost =
            static_cast<int>(_config->RefreshCostMultiplier * static_cast<float>(_rewards->GetGoldRewardBase()));

    // Before the start there is no set to unlock, so the offer ends at once. Otherwise the frame
    // goes on, and rewards unlocked here can already be taken below.
    if (!_noAdsFullPurchasedEvent->IsEmpty()) {
        if (_service->State() == EAdMultiRvState::NotStarted) {
            _service->SetDisabled();
            _shouldRun = false;
            return;
        }
        _service->UnlockAllRewards();
        _unlockedEvent->Add();
        StateChanged();
    }

    if (_service->State() == EAdMultiRvState::NotStarted) {
        if (!_areaRelocatedEvent->IsEmpty() && _area->Area() >= _config->UnlockArea) {
            Start();
            // Discards the seconds gathered before the start, which would otherwise be taken off
            // the new set's countdowns at the next tick.
            _timer->PopAndReset();
        }
        return;
    }

    if (!_purchaseRefreshCmd->IsEmpty()) {
        const int price = _service->RefreshingRewardsGoldCost;
        if (_gold->Gold() < price) return;
        _gold->Change(-price, shell::ESource::Ad, *_goldChangedEvent);
        _service->RefreshRewards();
        _timer->PopAndReset();
        _refreshedEvent->Add();
        StateChanged();
        // Stopping here keeps this frame's take and unlock commands, whose indices belonged to the
        // old set, away from the new one.
        return;
    }

    TakeRewards();
    // However many unlock commands arrive in a frame, one reward is unlocked, and outside AdReady
    // they have no effect.
    if (_service->State() == EAdMultiRvState::AdReady && !_unlockCmd->IsEmpty()) {
        _service->UnlockNextReward();
        _unlockedEvent->Add();
        // With no cooldown to wait the next video is ready at once.
        if (_service->State() == EAdMultiRvState::AdReady) _adReadyEvent->Add();
        StateChanged();
    }
    Tick();
}

void AdMultiRvSystem::TakeRewards() {
    for (const AdMultiRvRewardTakeCmd& cmd : _takeCmd) {
        const int idx = cmd.RewardIdx;
        // The taken check also covers duplicates within one frame: the first command sets the
        // flag, so a second one for the same index is skipped.
        if (idx < 0 || !_service->IsRewardUnlocked(idx) || _service->IsRewardTaken(idx)) continue;
        std::shared_ptr<shell::IRewardFixed> fixed;
        try {
            fixed = _service->MakeFixed(idx);
        } catch (const std::exception& e) {
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "AdMultiRvSystem: the reward {} pays nothing: {}", idx, e.what());
        }
        if (fixed) {
            RewardApplyCmd& apply = _rewardApplyCmd->Add();
            apply.Reward = std::move(fixed);
            apply.Source = shell::ESource::Ad;
            apply.SourceAdId = shell::EAdId::AdMultiRv;
        }
        // Marked as taken even when fixing failed and no apply command was added, so a reward that
        // cannot be paid does not stay ready forever.
        _service->SetRewardTaken(idx);
        _takenEvent->Add().RewardIdx = idx;
        StateChanged();
    }
}

// Both countdowns get the same elapsed seconds, which can be a large number after time away. The
// refresh goes first because a new set resets the ad cooldown anyway.
void AdMultiRvSystem::Tick() {
    if (!_timer->IsTargetDelayPassed()) return;
    const auto secs = static_cast<float>(_timer->PopAndReset());
    // Until the first unlock the countdown stands still, so an untouched set does not expire.
    if (_service->UnlockedRewardsCount() > 0 && _service->TryPopRefreshCooldown(secs)) {
        // An owner of the no-ads purchase gets no further set, and the offer ends here for good.
        if (_noAdsFull->IsPurchased()) {
            _service->SetDisabled();
            _shouldRun = false;
        } else {
            _service->RefreshRewards();
            _refreshedEvent->Add();
        }
        StateChanged();
        return;
    }
    if (_service->State() == EAdMultiRvState::AdCooldown && _service->TryPopAdCooldown(secs)) {
        _adReadyEvent->Add();
        StateChanged();
    }
}

}  // namespace tapcast::features
