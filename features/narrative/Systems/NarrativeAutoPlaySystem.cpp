/*
 * Turns waiting toggle commands into one flip of the service's switch and one change event.
 */
#include "features/narrative/Systems/NarrativeAutoPlaySystem.h"

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void NarrativeAutoPlaySystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _narrativeService = &context.Services().Get<NarrativeService>();
    const ConfigNarrative* config = context.Configs().Narrative.get();
    // Decided once here, so a later change of the config's UseAutoPlay has no effect on Run.
    _shouldRun = _narrativeService->IsNarrativeOn() && config != nullptr && config->UseAutoPlay;
}

void NarrativeAutoPlaySystem::Run() {
    if (!_shouldRun || _turnAutoPlayCmd->IsEmpty()) return;
    // The commands are only tested for presence, never counted, so two presses in one frame flip
    // the switch once instead of cancelling out.
    _narrativeService->SetIsAutoPlayEnabled(!_narrativeService->IsAutoPlayEnabled());
    _autoPlayChangedEvent->Add();
}

}  // namespace tapcast::features
