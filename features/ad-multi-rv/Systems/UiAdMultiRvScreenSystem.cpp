/*
 * Draws the offer's screen from the service's state, using a cache with one display entry per
 * reward slot. The cache is rebuilt whenever a set is drawn, even while the screen is hidden.
 * Opening the screen or a state change redraws everything, a gold change redraws the main button
 * alone, and otherwise only the timers are refreshed at intervals. When the offer ends, the screen
 * is asked to hide and the system goes idle.
 */
#include "features/ad-multi-rv/Systems/UiAdMultiRvScreenSystem.h"

#include <exception>
#include <limits>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using shell::EAdMultiRvState;

void UiAdMultiRvScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _service = &services.Get<AdMultiRvService>();
    _noAdsFull = &services.Get<NoAdsFullService>();
    _gold = &services.Get<GoldService>();
    _rewards = &services.Get<RewardsService>();
    // Zero lets the first frame that reaches the timer step draw the timers without waiting for an
    // interval.
    _nextTimersUpdateTime = 0;
    _shouldRun = _service->Config() != nullptr && _service->State() != EAdMultiRvState::Disabled;
    if (!_shouldRun) return;
    _screen = _screens ? ui::FindScreen<UiAdMultiRvScreen>(_screens(context)) : nullptr;
    if (_screen == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdMultiRvScreenSystem: the scene has no multi-reward screen; the system stays idle");
        _shouldRun = false;
        return;
    }
    _cachedDisplays.reserve(ConfigAdMultiRv::kRewardViewsCount);
    _failureLogged.reserve(ConfigAdMultiRv::kRewardViewsCount);
    // A set restored from the save raises no started or refreshed event, so its displays are built
    // here.
    if (_service->State() != EAdMultiRvState::NotStarted) ForceReCacheDisplays();
}

void UiAdMultiRvScreenSystem::Run() {
    if (!_shouldRun) return;
    // Checked ahead of all drawing, because the set has been dropped by then and there is nothing
    // left to show.
    if (!_stateChangedEvent->IsEmpty() && _service->State() == EAdMultiRvState::Disabled) {
        _shouldRun = false;
        if (_screen->IsShown()) _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdMultiRvScreen>();
        return;
    }
    // Must precede the drawing below, which indexes the cache by the new set's slots.
    if (!_refreshedEvent->IsEmpty() || !_startedEvent->IsEmpty()) ForceReCacheDisplays();
    // A full redraw is needed on opening, since changes made while the screen was hidden were not
    // drawn.
    if (shell::EventExtensions::IsShown<UiAdMultiRvScreen>(_screenShownEvent)) {
        UpdateScreenAll();
        return;
    }
    if (!_screen->IsShown()) return;
    if (!_stateChangedEvent->IsEmpty()) {
        UpdateScreenAll();
        return;
    }
    // Gold affects only whether the paid refresh can be afforded, so the rewards need no redraw.
    if (!_goldChangedEvent->IsEmpty()) UpdateButtonState();
    const double now = platform::FrameHost::Require().Time();
    if (_nextTimersUpdateTime < now) {
        _nextTimersUpdateTime = now + kTimersUpdateSecs;
        TryUpdateAdCooldown();
        UpdateRefreshCooldown();
    }
}

// Sizes the cache and the logged flags to the current set. Clearing the flags lets a bad reward in
// a new set be logged again, while within one set each slot is logged at most once.
void UiAdMultiRvScreenSystem::ForceReCacheDisplays() {
    const int count = _service->RewardsCount();
    _cachedDisplays.assign(static_cast<std::size_t>(count), RewardsService::DisplayData{});
    _failureLogged.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        RewardsService::DisplayData display;
        try {
            if (_rewards->TryExtractDisplay(_service->GetReward(i), display)) _cachedDisplays[static_cast<std::size_t>(i)] = display;
        } catch (const std::exception&) {
            // Left as Money 0; drawing it says why.
        }
    }
}

void UiAdMultiRvScreenSystem::UpdateScreenAll() {
    UpdateButtonState();
    _screen->SetUnlockedCount(_service->UnlockedRewardsCount());
    for (int i = 0; i < _service->RewardsCount(); ++i) UpdateReward(i);
    TryUpdateAdCooldown();
    UpdateRefreshCooldown();
}

// While a reward is still locked the button is about the next video, waiting or ready. Only when
// all are unlocked does it offer the paid refresh, and for an owner of the no-ads purchase it is
// locked instead.
void UiAdMultiRvScreenSystem::UpdateButtonState() {
    if (_service->UnlockedRewardsCount() < _service->RewardsCount()) {
        _screen->SetState(_service->State() == EAdMultiRvState::AdCooldown);
        return;
    }
    if (_noAdsFull->IsPurchased()) {
        _screen->SetAdButtonState(UiAdMultiRvScreen::EAdButtonState::Locked);
        return;
    }
    const int cost = _service->RefreshingRewardsGoldCost;
    // Having exactly the price is enough, which matches AdMultiRvSystem refusing a purchase only
    // when gold is below it.
    _screen->SetResetState(cost, _gold->Gold() >= cost);
}

// Locked rewards are extracted again at each draw because their amounts may still move. An
// unlocked one shows the entry cached earlier: with 2 unlocked, 0 and 1 come from the cache, and 2
// onwards are read anew.
void UiAdMultiRvScreenSystem::UpdateReward(int idx) {
    // The cache has the size it got at the last rebuild, so an index beyond it is skipped.
    if (idx >= static_cast<int>(_cachedDisplays.size())) return;
    RewardsService::DisplayData& cached = _cachedDisplays[static_cast<std::size_t>(idx)];
    if (idx >= _service->UnlockedRewardsCount()) {
        const shell::RewardBase* reward = _service->GetReward(idx);
        RewardsService::DisplayData display;
        bool extracted = false;
        try {
            extracted = _rewards->TryExtractDisplay(reward, display);
        } catch (const std::exception&) {
            // An exception is treated like a plain false, so one bad reward does not stop the rest
            // of the screen from being drawn.
            extracted = false;
        }
        if (extracted) {
            cached = display;
        } else {
            // A configuration fault the config check keeps out: the view shows no amount.
            if (!_failureLogged[static_cast<std::size_t>(idx)]) {
                _failureLogged[static_cast<std::size_t>(idx)] = true;
                plix::PlixLogger::Err(plix::ELogTag::Mixed, "failed extract reward display for {}",
                                      reward != nullptr ? plix::EnumToString(reward->Type()) : std::string("none"));
            }
            // NaN marks the amount as unknown, where 0 could be read as a real amount. A later
            // successful extraction replaces the whole entry.
            cached.Amount = std::numeric_limits<float>::quiet_NaN();
        }
    }
    _screen->SetReward(idx, cached, _service->GetRewardState(idx));
}

void UiAdMultiRvScreenSystem::TryUpdateAdCooldown() {
    if (_service->State() != EAdMultiRvState::AdCooldown) return;
    // The unlocked count doubles as the index of the waiting reward: with 2 unlocked, the timer
    // belongs to reward 2.
    _screen->SetAdCooldown(_service->UnlockedRewardsCount(), _service->AdCooldown());
}

// Before the first unlock this shows the full time standing still, as the countdown has not begun
// to run.
void UiAdMultiRvScreenSystem::UpdateRefreshCooldown() { _screen->SetRefreshCooldown(_service->RefreshCooldown()); }

}  // namespace tapcast::features
