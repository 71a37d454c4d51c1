/*
 * Turns the purchase commands, free raises and ad rewards of one run into calls on the stuffs,
 * money and area services. Paid purchases, gifts and raises all end in Applied, which reports the
 * level before and after, so Purchase and RaiseFree read the old level before they add anything.
 * Shortening requests are first only gathered in a queue; the video and ticket events handled
 * after them take ids off its front.
 */
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"

#include <chrono>

#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void StuffsPurchaseSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _stuffs = &services.Get<StuffsService>();
    _purchasingState = &services.Get<StuffsPurchasingStateService>();
    _money = &services.Get<MoneyService>();
    _area = &services.Get<AreaService>();
}

void StuffsPurchaseSystem::Run() {
    for (const StuffPurchaseCmd& cmd : _purchaseCmd) Purchase(cmd);
    // Raises follow purchases because RaiseFree measures the gap from the level it finds: with a
    // target of 12 and an item at 10, a purchase that lifts it to 11 first leaves one level to
    // give instead of two.
    for (const StuffPurchaseFreeCmd& cmd : _purchaseFreeCmd) RaiseFree(cmd);
    for (const StuffDecreaseUpgradeTimerCmd& cmd : _decreaseUpgradeTimerCmd) _decreaseQueue.push_back(cmd.Id);
    for (const AdWatchedEvent& watched : _adWatchedEvent) ShortenQueued(watched.Id);
    for (const AdSkipTicketUsedEvent& used : _adSkipTicketUsedEvent) ShortenQueued(used.Id);
    // A paying video or a spent ticket comes in the same run as its id; an id still queued
    // belongs to a request that did not pay and must not shorten the next row's wait.
    _decreaseQueue.clear();
}

void StuffsPurchaseSystem::ShortenQueued(shell::EAdId placement) {
    // An event of another placement leaves the queue alone, so it cannot use up an id. The empty
    // test also keeps front() from being called on an empty deque.
    if (placement != shell::EAdId::AdStuffDelayedUpgrade || _decreaseQueue.empty()) return;
    const shell::EStuffId id = _decreaseQueue.front();
    _decreaseQueue.pop_front();
    _stuffs->DecreaseDelayedUpgradeTimer(id);
}

void StuffsPurchaseSystem::Purchase(const StuffPurchaseCmd& cmd) {
    const int before = _stuffs->GetStuffLvl(cmd.Id);
    _purchasingState->ForceUpdateState(cmd.Id);
    if (cmd.isIAPPurchase) {
        // A gift: no charge and no postponement, limited only by MaxLvl.
        _stuffs->AddStuffLvls(cmd.Id, cmd.LvlCount, true);
    } else {
        // One copy supplies both the cost and the level count, so the charge and the levels belong
        // to the same offer even though the money changes in between.
        const StuffPurchasingStateDTO state = _purchasingState->GetStuffPurchasingState(cmd.Id);
        if (!Extension::Has(state.State, EStuffPurchasingState::PurchasePossible)) return;
        _money->Change(-state.LevelsCost, false, shell::ESource::Stuffs, *_moneyChangedEvent);
        _stuffs->AddStuffLvls(cmd.Id, state.LevelsCount, false);
        // Read after the levels are added: a timer above zero means a postponement is running for
        // the item, and it is reported as active with a zero video count and no actual duration
        // yet.
        if (const int timer = _stuffs->GetPostponedUpgradeTimer(cmd.Id); timer > 0) {
            StuffPostponedUpgradeCmd& report = _postponedUpgradeCmd->Add();
            report.Id = cmd.Id;
            report.IsActive = true;
            report.LvlMilestone = _stuffs->GetStuffNextTierLvl(cmd.Id);
            report.RVsCount = 0;
            report.UpgradeDurationConfig = std::chrono::seconds(timer);
            report.UpgradeDurationActual = {};
        }
    }
    Applied(cmd.Id, before);
}

void StuffsPurchaseSystem::RaiseFree(const StuffPurchaseFreeCmd& cmd) {
    const int before = _stuffs->GetStuffLvl(cmd.Id);
    // TargetLvl is a level to reach, not an amount: from 24 to 25 the count is 1. A repeated
    // command then finds 25, gets 0 and leaves without an event.
    const int count = cmd.TargetLvl - before;
    if (count < 1) return;
    _stuffs->AddStuffLvls(cmd.Id, count, true);
    Applied(cmd.Id, before);
}

void StuffsPurchaseSystem::Applied(shell::EStuffId id, int lvlBefore) {
    _area->ForceUpdateCurrSpentMoneyAndCurrLvlsPurchased();
    StuffPurchasedEvent& purchased = _purchasedEvent->Add();
    purchased.Id = id;
    purchased.LvlBefore = lvlBefore;
    // The level really given: MaxLvl may cut a raise short of its target.
    purchased.LvlAfter = _stuffs->GetStuffLvl(id);
}

}  // namespace tapcast::features
