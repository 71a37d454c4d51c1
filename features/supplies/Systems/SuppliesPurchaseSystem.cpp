/*
 * Turns each purchase command into a gold payment, a larger stock and a purchased event, or into a
 * request for the donation shop. The choice between bulk and single is made once per command, and
 * the ready check, the cost and the count all follow it, so the price paid matches the amount
 * given. A command is carried through to its end before the next one is checked.
 */
#include "features/supplies/Systems/SuppliesPurchaseSystem.h"

#include "features/gold/Services/GoldService.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features {

void SuppliesPurchaseSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _config = context.Configs().Supplies.get();
    _supplies = &context.Services().Get<SuppliesService>();
    _gold = &context.Services().Get<GoldService>();
}

void SuppliesPurchaseSystem::Run() {
    for (const SupplyPurchaseCmd& cmd : _purchaseCmd) Purchase(cmd);
}

void SuppliesPurchaseSystem::Purchase(const SupplyPurchaseCmd& cmd) {
    const bool isBulk = _supplies->IsBulkPurchaseMode() && !cmd.IsUse;
    const bool isReady = isBulk ? _supplies->IsPurchaseBulkReady(cmd.Id) : _supplies->IsPurchaseSingleReady(cmd.Id);
    if (!isReady) {
        _screenShowCmd->Add().ScreenType = ui::kDonateShopScreen;
        _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
        return;
    }
    const int cost = isBulk ? _supplies->GetBulkCost(cmd.Id) : _supplies->GetSingleCost(cmd.Id);
    _gold->Change(-cost, shell::ESource::Supplies, *_goldChangedEvent);
    const int count = isBulk ? _config->CountInBulk : 1;
    _supplies->AddCount(cmd.Id, count);
    SupplyPurchasedEvent& purchased = _purchasedEvent->Add();
    purchased.Id = cmd.Id;
    purchased.Count = count;
    _audioPlayCmd->Add().SoundType = shell::ESoundType::StuffsScreenPurchase;
    // This must come after AddCount: SuppliesUseSystem drops a use command when it finds no supply
    // to take.
    if (cmd.IsUse) _useCmd->Add().Id = cmd.Id;
}

}  // namespace tapcast::features
