/*
 * Copies figures from the supplies service into the rows of the boosters shop screen. Init fills
 * the rows once, or leaves _screen null when the screen or the config is absent, which turns Run
 * off. Run gives a newly shown screen a full refresh; a hidden one ignores its events, and the
 * next show makes up for them. Ids run from 0 to the config's count, so each of them needs a row
 * in the tab.
 */
#include "features/supplies/Systems/UiSuppliesScreenSystem.h"

#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

using shell::ESupplyId;

void UiSuppliesScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Supplies.get();
    _supplies = &context.Services().Get<SuppliesService>();
    _screen = FindBoostersShopScreen(_screens, context, "UiSuppliesScreenSystem");
    if (_screen == nullptr || _config == nullptr) {
        // Run tests _screen alone, so a missing config has to clear it too; Count would otherwise
        // read a null _config.
        _screen = nullptr;
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        const auto id = static_cast<ESupplyId>(i);
        SetCost(id);
        SetCount(id);
        SetReadyState(id);
        UiSupplyItem& row = _screen->GetSupply(id);
        // A rewind shows its shop value, the same figure SuppliesUseSystem puts in the apply
        // command, with 0 as duration; the others show the plain config numbers.
        if (shell::IsRewind(id)) {
            row.SetInfo(0, _supplies->GetValueForShop(id));
        } else {
            const ConfigSupply& supply = _config->Get(id);
            row.SetInfo(supply.DurationSecs, supply.Value);
        }
    }
}

void UiSuppliesScreenSystem::Run() {
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiBoostersShopScreen>(_screenShownEvent)) {
        for (int i = 0; i < Count(); ++i) {
            const auto id = static_cast<ESupplyId>(i);
            SetCount(id);
            SetReadyState(id);
            SetCost(id);
        }
        SetBulkMode();
        // The pass above has reread all that the events below could change, so they are skipped
        // for this frame.
        return;
    }
    if (!_screen->IsShown()) return;
    // The count is read from the service and not adjusted by the event's amount, so several events
    // for one supply in a frame still end at the right number.
    for (const SupplyPurchasedEvent& purchased : _purchasedEvent) SetCount(purchased.Id);
    for (const SupplyAppliedEvent& applied : _appliedEvent) SetCount(applied.Id);
    if (!_bulkSwitchedEvent->IsEmpty()) {
        for (int i = 0; i < Count(); ++i) {
            SetReadyState(static_cast<ESupplyId>(i));
            SetCost(static_cast<ESupplyId>(i));
        }
        SetBulkMode();
        // Ready states are already fresh here, so a gold change in the same frame needs no second
        // pass.
        return;
    }
    if (!_goldChangedEvent->IsEmpty())
        for (int i = 0; i < Count(); ++i) SetReadyState(static_cast<ESupplyId>(i));
}

int UiSuppliesScreenSystem::Count() const { return _config->Count(); }

void UiSuppliesScreenSystem::SetCount(ESupplyId id) const { _screen->GetSupply(id).SetHaveCount(_supplies->GetCount(id)); }

void UiSuppliesScreenSystem::SetReadyState(ESupplyId id) const {
    _screen->GetSupply(id).SetPurchaseReadyState(_supplies->IsPurchaseCurrentReady(id));
}

void UiSuppliesScreenSystem::SetCost(ESupplyId id) const { _screen->GetSupply(id).SetCost(_supplies->GetCurrentCost(id)); }

void UiSuppliesScreenSystem::SetBulkMode() const { _screen->SetSuppliesBulkMode(_supplies->IsBulkPurchaseMode()); }

}  // namespace tapcast::features
