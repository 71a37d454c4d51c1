/*
 * Passes money changes on to AreaService, whose progress includes unspent money; several events in
 * one frame still lead to a single update.
 */
#include "features/area/Systems/AreaProgressSystem.h"

#include "features/area/Services/AreaService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AreaProgressSystem::Init(plix::IPlixSystemsInitData& initData) {
    _area = &shell::AsContextForSystems(initData).Services().Get<AreaService>();
}

void AreaProgressSystem::Run() {
    // Spending and levels are not recounted here; the counts already held are used.
    if (!_moneyChangedEvent->IsEmpty()) _area->UpdateProgress();
}

}  // namespace tapcast::features
