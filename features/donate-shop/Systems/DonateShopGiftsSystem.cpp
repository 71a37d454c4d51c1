/*
 * Turns take commands into reward commands, and passing time into shorter cooldowns. Each Run
 * handles the takes first; then, once the timer's delay has passed, it gives the elapsed seconds
 * to the gifts' service, which tells whether a gift has just become ready. Both paths raise the
 * gift's change event, so the views can follow without polling for readiness.
 */
#include "features/donate-shop/Systems/DonateShopGiftsSystem.h"

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void DonateShopGiftsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Donates.get();
    _shouldRun = _config != nullptr && _config->UseExtendedDonateShop;
    // The pointers below stay unset when the extended shop is off, so Run must stop on the same
    // flag before it uses them.
    if (!_shouldRun) return;
    _gifts = &context.Services().Get<DonateShopGiftsService>();
    _rewards = &context.Services().Get<RewardsService>();
    _timer = &context.Services().Get<shell::TimeService>().CreateTimerWithOffline(kCountDownSecs);
}

void DonateShopGiftsSystem::Run() {
    if (!_shouldRun) return;
    for (const DonatesShopGiftTakeCmd& cmd : _takeCmd) Take(cmd.IsGold);
    if (!_timer->IsTargetDelayPassed()) return;
    // The popped time can be far more than one second after the app was closed. It is taken off
    // whole, so a cooldown that ended meanwhile is announced once.
    const float secs = static_cast<float>(_timer->PopAndReset());
    if (_gifts->TryPopMoneySecsLeft(secs)) _moneyChangedEvent->Add();
    if (_gifts->TryPopGoldSecsLeft(secs)) _goldChangedEvent->Add();
}

void DonateShopGiftsSystem::Take(bool isGold) {
    // Only a ready gift pays: a second take in the frame, or one sent while cooling, finds it
    // cooling and grants nothing.
    if (!(isGold ? _gifts->IsGiftGoldReady() : _gifts->IsGiftMoneyReady())) {
        plix::PlixLogger::Warn(plix::ELogTag::Donates, isGold ? "DonateShopGiftsSystem: the gold gift is not ready; nothing taken"
                                                              : "DonateShopGiftsSystem: the money gift is not ready; nothing taken");
        return;
    }
    RewardApplyCmd& apply = _rewardApplyCmd->Add();
    if (isGold) {
        apply.Reward = _rewards->MakeFixed(_config->ShopGiftGold, 1);
        apply.Source = shell::ESource::ShopGiftGold;
        _gifts->StartGoldCd();
        // The event carries no data and is the same for taken and ready again; receivers ask the
        // service which of the two holds.
        _goldChangedEvent->Add();
    } else {
        apply.Reward = _rewards->MakeFixed(_config->ShopGiftMoney, 1);
        apply.Source = shell::ESource::ShopGiftMoney;
        _gifts->StartMoneyCd();
        _moneyChangedEvent->Add();
    }
}

}  // namespace tapcast::features
