/*
 * Copies upgrade state from the service into the rows of the shop screen. Init writes each row
 * once, then Run reacts to two signals: a purchase rewrites the level and button of its row, and a
 * gold change rewrites the buttons of the whole list. The system holds no upgrade state of its
 * own, so a row shows whatever the service's caches and the current gold say at that moment.
 */
#include "features/upgrades/Systems/UiUpgradesSystem.h"

#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

using shell::EUpgradeId;

void UiUpgradesSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Upgrades.get();
    _upgrades = &context.Services().Get<UpgradesService>();
    _screen = FindBoostersShopScreen(_screens, context, "UiUpgradesSystem");
    // Clearing the screen when the config is absent lets the single null check in Run cover both
    // cases.
    if (_screen == nullptr || _config == nullptr) {
        _screen = nullptr;
        return;
    }
    for (int i = 0; i < _config->Count(); ++i) {
        const auto id = static_cast<EUpgradeId>(i);
        _screen->GetUpgrade(id).SetVisualMultDelta(_config->Get(id).VisualPercentDeltaPerLvl);
        SetLvl(id);
        UpdatePurchaseState(id);
    }
}

void UiUpgradesSystem::Run() {
    if (_screen == nullptr) return;
    for (const UpgradePurchasedEvent& purchased : _purchasedEvent) {
        SetLvl(purchased.Id);
        UpdatePurchaseState(purchased.Id);
    }
    // Levels don't depend on gold, so without a gold change the purchased rows are all that needs
    // redrawing.
    if (_goldChangedEvent->IsEmpty()) return;
    // Gold is shared, so one change can flip the readiness of several upgrades at once.
    for (int i = 0; i < _config->Count(); ++i) UpdatePurchaseState(static_cast<EUpgradeId>(i));
}

void UiUpgradesSystem::SetLvl(EUpgradeId id) const {
    const ConfigUpgrade& config = _config->Get(id);
    _screen->GetUpgrade(id).SetLvl(_upgrades->GetLvl(id), config.LvlsCount, config.VisualPercentDeltaPerLvl);
}

void UiUpgradesSystem::UpdatePurchaseState(EUpgradeId id) const {
    const UpgradesService::PurchaseReadiness ready = _upgrades->IsPurchaseReady(id);
    // The price is passed for a maxed upgrade too; the button then shows its maximum text instead.
    _screen->GetUpgrade(id).SetPurchaseState(ready.IsReady, ready.IsLvlMax, _upgrades->GetCost(id));
}

}  // namespace tapcast::features
