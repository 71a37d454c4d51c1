/*
 * Checks the stage commands against SubsService once per run and answers with a screen command, a
 * stage move or a forced fill.
 */
#include "features/subscribers/Systems/SubsStageSystem.h"

#include "features/subscribers/Services/SubsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void SubsStageSystem::Init(plix::IPlixSystemsInitData& initData) {
    _subs = &shell::AsContextForSystems(initData).Services().Get<SubsService>();
}

void SubsStageSystem::Run() {
    if (!_nextStageCmd->IsEmpty() && _subs->IsStageFull())
        _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiSubsStageRewardScreen>();
    if (!_nextStageConfirmCmd->IsEmpty() && _subs->IsStageFull()) {
        // The stage moves before the event is added, so its readers find the new bounds in the
        // service. With SkipFilledStages one confirmation may pass several stages but still adds a
        // single event.
        _subs->NextStage();
        _nextStageEvent->Add();
    }
    // Comes last, so a tap or confirmation in the same run is judged by the count before the
    // forced fill.
    if (!_forceStageCompleteCmd->IsEmpty()) _subs->ForceCompleteStage(*_subsChangedEvent);
}

}  // namespace tapcast::features
