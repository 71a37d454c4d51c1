#include "features/narrative/Systems/NarrativeTriggerSystem.h"

#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void NarrativeTriggerSystem::Init(plix::IPlixSystemsInitData& initData) {
    _narrativeService = &shell::AsContextForSystems(initData).Services().Get<NarrativeService>();
    _shouldRun = _narrativeService->IsNarrativeOn();
}

void NarrativeTriggerSystem::Run() {
    if (!_shouldRun || !_startupSwitchStartedEvent->IsEmpty()) return;
    // The area service recounts its progress on money changes later in this frame, so a money
    // change is judged on the progress of the one before.
    if (!_moneyChangedEvent->IsEmpty()) _narrativeService->TryUpdateTargetsAreaProgressStatus();
    if (!_stuffPurchasedEvent->IsEmpty()) _narrativeService->TryUpdateTargetsStuffsStatus();
    if (!_narrativeService->IsGoing() && _narrativeService->CanLaunchNarrative()) _narrativeStartCmd->Add();
}

}  // namespace tapcast::features
