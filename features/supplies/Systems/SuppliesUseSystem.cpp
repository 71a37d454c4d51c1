/*
 * Settles each use command against the inventory, then passes it on as an apply command that
 * carries its own value and duration.
 */
#include "features/supplies/Systems/SuppliesUseSystem.h"

#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void SuppliesUseSystem::Init(plix::IPlixSystemsInitData& initData) {
    _supplies = &shell::AsContextForSystems(initData).Services().Get<SuppliesService>();
}

void SuppliesUseSystem::Run() {
    for (const SupplyUseCmd& cmd : _useCmd) {
        // The decrease is check and payment in one: with one supply held and two commands for it,
        // the first applies and the second is skipped.
        if (!_supplies->TryDecreaseCountByOne(cmd.Id)) continue;
        SupplyApplyCmd& apply = _applyCmd->Add();
        apply.Id = cmd.Id;
        apply.Value = _supplies->GetValueForShop(cmd.Id);
        apply.Duration = _supplies->GetDurationForShop(cmd.Id);
        _usedEvent->Add().Id = cmd.Id;
    }
}

}  // namespace tapcast::features
