/*
 * Chooses one refresh path for each run, the wider causes hiding the narrower ones, and collects
 * the touched items as flags. The flags become events only at the end of Run, so an item reached
 * by two paths is still named once. The service does the refreshing; this code decides which call
 * to make and remembers what it returned.
 */
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"

#include <cstddef>

#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

using shell::EStuffId;

void StuffsPurchasingStateSystem::Init(plix::IPlixSystemsInitData& initData) {
    _service = &shell::AsContextForSystems(initData).Services().Get<StuffsPurchasingStateService>();
    _cachedPurchaseReadyChange = {};
}

void StuffsPurchasingStateSystem::Run() {
    // Stands outside the chain below, so another refresh can follow in the same run. That one may
    // record no change for an item, but flags are only ever added until the final loop, so the
    // marks set here survive.
    if (!_areaRelocatedEvent->IsEmpty()) {
        _service->ForceUpdateAllStates();
        _cachedPurchaseReadyChange.fill(true);
    }

    if (!_narrativeEndedEvent->IsEmpty()) {
        _service->StartRecordChanges();
        _service->ForceUpdateAllStates();
        MarkChanged(_service->EndRecordChanges());
    } else if (!_purchasedEvent->IsEmpty()) {
        // The purchase's own money change is covered: every item whose money window broke is
        // refreshed too.
        _service->StartRecordChanges();
        // A single recording spans all purchases of the run, so their changes come back together
        // in one array.
        for (const StuffPurchasedEvent& purchased : _purchasedEvent) _service->UpdateAllStatesOnStuffPurchased(purchased.Id);
        MarkChanged(_service->EndRecordChanges());
    } else if (!_moneyChangedEvent->IsEmpty()) {
        UpdateOnMoney();
    } else {
        for (const UpgradePurchasedEvent& upgrade : _upgradePurchasedEvent)
            if (upgrade.Id == shell::EUpgradeId::StuffsCost) {
                UpdateOnMoney();
                // One pass already covers every item, so further upgrade events would only repeat
                // it.
                break;
            }
    }

    for (std::size_t i = 0; i < _cachedPurchaseReadyChange.size(); ++i) {
        if (!_cachedPurchaseReadyChange[i]) continue;
        _readyChangedEvent->Add().Id = static_cast<EStuffId>(i);
        _cachedPurchaseReadyChange[i] = false;
    }
}

void StuffsPurchasingStateSystem::MarkChanged(const std::array<bool, StuffsPurchasingStateService::kIds>& changed) {
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i]) _cachedPurchaseReadyChange[i] = true;
}

void StuffsPurchasingStateSystem::UpdateOnMoney() {
    // The call does the update and its result only decides the mark, so the loop must visit every
    // item and cannot stop at the first change.
    for (int i = 0; i < StuffsPurchasingStateService::kIds; ++i)
        if (_service->UpdateStateOnMoneyChanged(static_cast<EStuffId>(i))) _cachedPurchaseReadyChange[static_cast<std::size_t>(i)] = true;
}

}  // namespace tapcast::features
