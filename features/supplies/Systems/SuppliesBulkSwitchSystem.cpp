/*
 * Folds a frame's switch commands into one flip of the mode kept in SuppliesService and one event,
 * so two taps in the same frame count as one and do not cancel out.
 */
#include "features/supplies/Systems/SuppliesBulkSwitchSystem.h"

#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void SuppliesBulkSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    _supplies = &shell::AsContextForSystems(initData).Services().Get<SuppliesService>();
}

void SuppliesBulkSwitchSystem::Run() {
    if (_switchCmd->IsEmpty()) return;
    _supplies->SetBulkPurchaseMode(!_supplies->IsBulkPurchaseMode());
    _switchedEvent->Add();
}

}  // namespace tapcast::features
