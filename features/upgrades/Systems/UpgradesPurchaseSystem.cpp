/*
 * Handles purchase commands in order: check the id, refresh the price, test readiness, then either
 * open the shop or charge, raise the level, apply side effects and announce. Each step relies on
 * the one before, since the service caches the price and value of the current level. Gold changes
 * go out through the event pool passed to the gold service.
 */
#include "features/upgrades/Systems/UpgradesPurchaseSystem.h"

#include <stdexcept>
#include <string>

#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

using shell::EUpgradeId;

void UpgradesPurchaseSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _upgrades = &services.Get<UpgradesService>();
    _gold = &services.Get<GoldService>();
    _area = &services.Get<AreaService>();
    _stuffsCost = &services.Get<StuffsCostService>();
}

void UpgradesPurchaseSystem::Run() {
    // With 300 gold and prices of 200 and then 250, two commands for one upgrade buy a single
    // level; the second finds 100 gold and opens the shop.
    for (const UpgradePurchaseCmd& cmd : _purchaseCmd) {
        const EUpgradeId id = cmd.Id;
        // Keeps a bad id from reaching the service, whose at() lookups would throw and end the
        // whole run.
        if (!plix::EnumIsDefined(id) || static_cast<int>(id) >= _upgrades->IdsCount()) {
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "UpgradesPurchaseSystem: no upgrade {}", static_cast<int>(id));
            continue;
        }
        // Both the readiness test and the charge use the cached price, so it is recomputed first
        // to pick up config changes.
        _upgrades->UpdateCost(id);
        if (!_upgrades->IsPurchaseReady(id).IsReady) {
            _screenShowCmd->Add().ScreenType = ui::kDonateShopScreen;
            _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
            continue;
        }
        // Must precede the level raise, which replaces the cached price with that of the next
        // level: 200 would become 250.
        _gold->Change(-_upgrades->GetCost(id), shell::ESource::Upgrade, *_goldChangedEvent);
        _upgrades->AddLvlWithCostAndValueUpdate(id);
        ApplyEffect(id);
        UpgradePurchasedEvent& purchased = _purchasedEvent->Add();
        purchased.Id = id;
        purchased.LvlAfter = _upgrades->GetLvl(id);
        _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
    }
}

void UpgradesPurchaseSystem::ApplyEffect(EUpgradeId id) {
    switch (id) {
        case EUpgradeId::StuffsCost:
            // Every cached level price carries the old factor; the area totals with them.
            _stuffsCost->ForceUpdateAllLvlsCosts();
            // Comes second so that the area works from the refreshed prices.
            _area->ForceUpdateAll();
            return;
        case EUpgradeId::PiggyMax:
            _gold->UpdatePiggyMax();
            return;
        default:
            // Their readers take the new value when they next compute.
            return;
    }
}

}  // namespace tapcast::features
