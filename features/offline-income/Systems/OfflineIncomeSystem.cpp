/*
 * Pays out offline income, with or without a screen. Run first records the multiplier the player
 * took, then adds new seconds, gives the boost gift, pays if the income screen has closed, and
 * finally pays silently or asks for a screen if seconds are still pending. A take only sets a flag
 * and hides the screen; the money follows when the hidden event arrives, so the flags carry the
 * choice between Runs. ApplyCachedReward is the single place that pays, and it clears the seconds
 * and flags afterwards.
 */
#include "features/offline-income/Systems/OfflineIncomeSystem.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <memory>

#include "features/gold/Services/GoldService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/Services/OfflineIncomeService.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void OfflineIncomeSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const auto& offline = context.Configs().Offline;
    if (!offline) throw std::logic_error("OfflineIncomeSystem needs ConfigOffline");
    _config = offline.get();
    shell::ServicesContext& services = context.Services();
    _offlineIncome = &services.Get<OfflineIncomeService>();
    _gold = &services.Get<GoldService>();
    _rewards = &services.Get<RewardsService>();
    _supplies = &services.Get<SuppliesService>();
    _screens = OfflineScreens::Find(_screensAccess, context);
    if (_screens.Income == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Offline, "OfflineIncomeSystem: no offline income screen, income is paid without one");
}

void OfflineIncomeSystem::Run() {
    // Has to come before the hidden check below, so a take arriving in the same Run as the
    // screen's closing still gets its multiplier.
    HandleTakeCommands();

    if (!_offlineTimePassedEvent->IsEmpty()) {
        float secs = 0;
        for (const shell::OfflineTimePassedEvent& e : _offlineTimePassedEvent) secs += e.Secs;
        // Checked on the sum, which one bad event is enough to spoil; adding it would carry the
        // bad value into the pending seconds and money.
        if (!std::isfinite(secs)) {
            plix::PlixLogger::Warn(plix::ELogTag::Offline, "OfflineIncomeSystem: offline seconds {} dropped", secs);
        } else if (secs > 0) {
            const float away = secs;
            // Caps the arrivals of this Run, not the pending total. With a cap of 7200, 10000 s
            // away count as 7200, and on top of 5000 s already pending they make 12200.
            if (_config->IsLimitOfflineIncomeActive && secs >= _config->MaxAwayTimeSec) secs = _config->MaxAwayTimeSec;
            _offlineIncome->AddOfflineSecs(secs);
            plix::PlixLogger::Info(plix::ELogTag::Offline, "OfflineIncomeSystem: {} s away counted as {} s; pending {} s, {} money",
                                   away, secs, _offlineIncome->CachedOfflineSecs(), _offlineIncome->CachedMoney());
        }
        _rewardChangedEvent->Add();
        // The event above already makes the screen refresh, so the separate announcement for a
        // saved payout is no longer needed.
        _isSavedPayoutAnnounced = true;
    } else if (!_isSavedPayoutAnnounced) {
        // A payout pending from the save was priced at start; the screen needs its data too.
        if (_offlineIncome->CachedOfflineSecs() > 0) _rewardChangedEvent->Add();
        _isSavedPayoutAnnounced = true;
    }

    const bool boostHidden = shell::EventExtensions::IsHidden<UiOfflineBoostScreen>(_screenHiddenEvent);
    // Without its screen the gift is given as if the screen had been closed.
    const bool boostWithoutScreen = _screens.Boost == nullptr && _offlineIncome->IsBoostCached() &&
                                    _offlineIncome->CachedOfflineSecs() >= _config->MoneyMinSecs;
    if (boostHidden || boostWithoutScreen) {
        auto reward = std::make_shared<shell::RewardSupplyFixed>();
        reward->Id = shell::ESupplyId::PassiveIncomeBoost;
        reward->Count = 1;
        reward->AddToInventory = false;
        reward->IsUse = true;
        reward->IsActivate = false;
        // The value is the shop's own for this supply, while the duration comes from the offline
        // config.
        reward->Value = _supplies->GetValueForShop(shell::ESupplyId::PassiveIncomeBoost);
        reward->Duration = _config->BoostDurationSecs;
        RewardApplyCmd& cmd = _rewardApplyCmd->Add();
        cmd.Reward = std::move(reward);
        cmd.Source = shell::ESource::OfflineIncome;
        // Drops the due flag before the screen is chosen below, so this same Run moves on to the
        // income screen instead of asking for the boost screen again.
        _offlineIncome->SetBoostGiven();
    }

    // Closing the screen by any route pays, with factor 1 if no multiplier was taken. Seconds
    // added earlier in this Run are included.
    if (shell::EventExtensions::IsHidden<UiOfflineIncomeScreen>(_screenHiddenEvent)) ApplyCachedReward(false);

    // Read after the payout above, which leaves 0 here, so a screen that has just closed is not
    // requested again.
    const float pending = _offlineIncome->CachedOfflineSecs();
    if (pending > 0) {
        if (pending < _config->MoneyMinSecs || _screens.Income == nullptr) {
            ApplyCachedReward(true);
        } else {
            // Requested on each Run while the payout stays pending, hence the OnlyIfNothingShown
            // flag. A due gift puts the boost screen first, and the income screen follows once it
            // is given.
            shell::ScreenShowCmd& show = _screenShowCmd->Add();
            show.ScreenType = _offlineIncome->IsBoostCached() ? shell::ScreenType::Of<UiOfflineBoostScreen>()
                                                              : shell::ScreenType::Of<UiOfflineIncomeScreen>();
            show.OnlyIfNothingShown = true;
        }
    }
}

void OfflineIncomeSystem::HandleTakeCommands() {
    // With nothing pending there is nothing to take: a late take must not charge gold, nor
    // leave a multiplier for a later payout the player did not choose it for.
    if (_offlineIncome->CachedOfflineSecs() <= 0) return;
    const auto hideIncomeScreen = [this] { _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiOfflineIncomeScreen>(); };
    // At most one take is handled per Run, with gold ahead of the ad and the ad ahead of the
    // dynamic button.
    if (!_takeForGoldCmd->IsEmpty()) {
        const int cost = _offlineIncome->CachedGoldMultCost();
        // Exactly the price is enough: 50 gold covers a price of 50. With less, nothing is charged
        // and the screen stays open without a multiplier.
        if (_gold->Gold() >= cost) {
            _gold->Change(-cost, shell::ESource::OfflineIncome, *_goldChangedEvent);
            _isGoldMultCached = true;
            hideIncomeScreen();
        }
    } else if (!_takeForAdCmd->IsEmpty()) {
        _isAdMultCached = true;
        hideIncomeScreen();
    } else if (!_takeForDynamicAdCmd->IsEmpty()) {
        _isDynamicMultCached = true;
        hideIncomeScreen();
    }
}

void OfflineIncomeSystem::PayOfflineSubs(float secs) {
    // The offline subscribers reward sized now is the subscribers' own price of the seconds.
    auto offline = std::make_shared<shell::RewardSubsOffline>();
    offline->Secs = secs;
    float gained = 0;
    // Sizing may throw or yield another kind of reward. The money command is already queued by
    // then, so an exception leaving here would skip ClearOfflineSecs and the same money would be
    // paid again; catching it costs the player only the subscribers.
    try {
        const auto fixed = std::dynamic_pointer_cast<const shell::RewardSubsFixed>(_rewards->MakeFixed(offline, 1));
        if (!fixed) throw std::logic_error("not a subscribers reward");
        gained = fixed->Amount;
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Offline, "OfflineIncomeSystem: offline subscribers not paid: {}", e.what());
        return;
    }
    auto subs = std::make_shared<shell::RewardSubsFixed>();
    subs->Amount = gained;
    RewardApplyCmd& subsCmd = _rewardApplyCmd->Add();
    subsCmd.Reward = std::move(subs);
    subsCmd.Source = shell::ESource::OfflineIncome;
    // Sent along with the reward command and carrying the same amount, so listeners get the gain
    // without sizing it again.
    CompetitionSubsOfflineChangedEvent& changed = _competitionSubsOfflineChangedEvent->Add();
    changed.CachedOfflineSecs = secs;
    changed.GainedOfflineSubs = gained;
}

// Pays the pending money times one multiplier, then the subscribers if enabled, and resets the
// cycle. With 100 money pending and an ad factor of 3, a payout after an ad take is 300. A silent
// payout differs only in sending no result event and in its log text.
void OfflineIncomeSystem::ApplyCachedReward(bool isSilent) {
    float mult = 1;
    // Multipliers never combine: the first flag set wins, and the result below is picked in the
    // same order so that it names the factor really used.
    if (_isGoldMultCached)
        mult = _config->MoneyMultForGold;
    else if (_isAdMultCached)
        mult = _config->MoneyMultForAd;
    else if (_isDynamicMultCached)
        mult = _screens.Income != nullptr ? static_cast<float>(_screens.Income->GetMoneyMultForDynamicAd()) : 1;

    auto money = std::make_shared<shell::RewardMoneyFixed>();
    money->Amount = _offlineIncome->CachedMoney() * mult;
    // Copied now because the reward pointer is moved into the command before the amount is logged.
    const float paidAmount = money->Amount;
    RewardApplyCmd& moneyCmd = _rewardApplyCmd->Add();
    moneyCmd.Reward = std::move(money);
    moneyCmd.Source = shell::ESource::OfflineIncome;

    // Subscribers are sized by the seconds alone; the money multiplier does not touch them.
    if (_config->EnableOfflineSubs) PayOfflineSubs(_offlineIncome->CachedOfflineSecs());

    using EResult = OfflineIncomeResultEvent::EResult;
    const EResult result = _isGoldMultCached     ? EResult::GoldMult
                           : _isAdMultCached      ? EResult::AdMult
                           : _isDynamicMultCached ? EResult::DynamicMult
                                                  : EResult::NoMult;
    if (!isSilent) _resultEvent->Add().Result = result;
    plix::PlixLogger::Info(plix::ELogTag::Offline, "OfflineIncomeSystem: paid {} money for {} s, {}", paidAmount,
                           _offlineIncome->CachedOfflineSecs(), isSilent ? "silently" : plix::EnumToString(result));

    // Comes after the money, the subscribers and the log, all of which read the pending values.
    // The flags go with it, so the next payout starts at factor 1.
    _offlineIncome->ClearOfflineSecs();
    _isAdMultCached = false;
    _isGoldMultCached = false;
    _isDynamicMultCached = false;
    // The dynamic button's multiplier belongs to this payout only.
    if (_screens.Income != nullptr) _screens.Income->ResetDynamicMult();
}

}  // namespace tapcast::features
