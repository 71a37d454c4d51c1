/*
 * Pays rewards on take commands first, then runs down the chain's cooldown in the same frame. A
 * take queues the reward, advances the count in the service, and ends by closing the screen or
 * posting the event that redraws it. Init fetches the other services only when the offer is
 * active, so Run has to check that before touching them.
 */
#include "features/ad-progressive-gold/Systems/AdProgressiveGoldSystem.h"

#include <exception>
#include <utility>

#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/ad-progressive-gold/UI/UiAdProgressiveGoldScreen.h"
#include "features/area/Services/AreaService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void AdProgressiveGoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _service = &services.Get<AdProgressiveService>();
    if (!_service->IsActive()) return;
    _area = &services.Get<AreaService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _screens = &services.Get<shell::ScreensService>();
    _rewards = &services.Get<RewardsService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithOffline();
    // A chain under way keeps its saved area, so its taken count goes on indexing the list it
    // began with.
    if (_service->RewardsTakenCount() == 0) _service->SetLastArea(_area->Area());
}

void AdProgressiveGoldSystem::HideScreen() { _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdProgressiveGoldScreen>(); }

void AdProgressiveGoldSystem::Run() {
    if (!_service->IsActive()) return;
    if (!_areaRelocatedEvent->IsEmpty() && _service->RewardsTakenCount() == 0) _service->SetLastArea(_area->Area());
    if (!_takeRewardCmd->IsEmpty()) {
        if (!_service->IsAnyRewardLeft()) {
            // Reached past the icon (the icon is not put up then): nothing to pay.
            HideScreen();
        } else {
            TakeReward();
            if (!_noAdsFull->IsPurchased()) {
                HideScreen();
            } else if (_service->IsAnyRewardLeft()) {
                _stateChangedEvent->Add();
            } else {
                _service->DisableOffer();
                HideScreen();
                return;
            }
        }
    }
    const auto secs = static_cast<float>(_timer->PopAndReset());
    if (!_service->TryPopAdCooldown(secs)) return;
    // An owner gets here with a chain begun before the purchase took effect, and is not given
    // another one.
    if (_noAdsFull->IsPurchased()) {
        _service->DisableOffer();
        HideScreen();
        return;
    }
    _service->Refresh();
    if (_screens->ShownScreenType() == shell::ScreenType::Of<UiAdProgressiveGoldScreen>()) {
        _service->SetLastArea(_area->Area());
        _stateChangedEvent->Add();
    }
}

void AdProgressiveGoldSystem::TakeReward() {
    const int taken = _service->RewardsTakenCount();
    // The count taken is also the index of the next reward: with 2 taken, index 2, the third
    // entry, is paid. Run has already checked that a reward is left, which keeps the index in
    // range.
    const auto& asset = _service->Rewards()[static_cast<std::size_t>(taken)];
    try {
        // Made before the command is added, so a throw leaves no half-filled command in the pool.
        // The failed reward still counts as taken below, and the chain moves past it.
        std::shared_ptr<shell::IRewardFixed> fixed = _rewards->MakeFixed(asset ? asset->GetInst() : nullptr, 1);
        RewardApplyCmd& apply = _rewardApplyCmd->Add();
        apply.Reward = std::move(fixed);
        apply.Source = shell::ESource::Ad;
        apply.SourceAdId = shell::EAdId::AdGoldProgressive;
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "AdProgressiveGoldSystem: the reward {} pays nothing: {}", taken, e.what());
    }
    // Only the first reward starts the cooldown; later ones leave it running. The timer is emptied
    // first, or time gathered before the chain would be taken off the new cooldown when Run pops
    // it.
    if (taken == 0) {
        _timer->PopAndReset();
        _service->StartRefreshCooldown();
    }
    _service->TakeReward();
    _audioPlayCmd->Add().SoundType = shell::ESoundType::MoneyReward;
}

}  // namespace tapcast::features
