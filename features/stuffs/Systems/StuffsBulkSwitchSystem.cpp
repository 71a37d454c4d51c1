/*
 * Hands the event pool to the purchasing-state service when a switch command waits; Init has to
 * run first, because Run uses the service pointer found there without checking it.
 */
#include "features/stuffs/Systems/StuffsBulkSwitchSystem.h"

#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void StuffsBulkSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    _purchasingState = &shell::AsContextForSystems(initData).Services().Get<StuffsPurchasingStateService>();
}

void StuffsBulkSwitchSystem::Run() {
    // The commands stay for the frame end.
    if (!_switchCmd->IsEmpty()) _purchasingState->SwitchBulkMode(*_switchedEvent);
}

}  // namespace tapcast::features
