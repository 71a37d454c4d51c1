/*
 * Runs in two phases told apart by one flag: first it counts purchases until the hint triggers,
 * then it waits for the switch or for the screen to go. Both phases finish through the same
 * completion step, which saves the progress and raises the done event.
 */
#include "features/tutorial/Systems/TutorialStuffsBulkSwitchSystem.h"

#include "features/stuffs/Services/StuffsHelper.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

void TutorialStuffsBulkSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _tutorialService = &services.Get<TutorialService>();
    _screensService = &services.Get<shell::ScreensService>();
    _config = &_tutorialService->Config();
    _frameHost = &platform::FrameHost::Require();
    _shouldRun = _config->UseStuffsBulkSwitchTutorial && !_tutorialService->IsStuffsBulkSwitchDone();
}

bool TutorialStuffsBulkSwitchSystem::IsStuffsScreenShown() const {
    return StuffsHelper::IsStuffsScreen(_screensService->ShownScreenType());
}

void TutorialStuffsBulkSwitchSystem::Run() {
    if (!_shouldRun) return;
    const bool isSwitched = !_stuffsBulkModeSwitchedEvent->IsEmpty();
    if (!_isTutorialTriggered) {
        // A player who finds the switch alone never sees the hint.
        if (isSwitched) return Done();
        // Purchases made away from a stuffs screen neither count nor open a window.
        if (!IsStuffsScreenShown() || _stuffPurchasedEvent->IsEmpty()) return;
        const auto now = static_cast<float>(_frameHost->Time());
        // With a window of 5 seconds begun at 0, a purchase at 12 begins a new window there; one
        // at 17 still belongs to it, one at 18 begins the next and drops the earlier count.
        if (now - _purchasesStartTime > _config->StuffsBulkSwitchTriggerSecs) {
            _purchasesStartTime = now;
            _purchasesCount = 0;
        }
        // Added after the reset, so the purchases that open a window count in it.
        _purchasesCount += _stuffPurchasedEvent->Count();
        if (_purchasesCount < _config->StuffsBulkSwitchTriggerLvlsCount) return;
        _isTutorialTriggered = true;
        _triggeredEvent->Add();
    }
    // Tested before the screen, so a switch in the frame the screen goes away is still saved.
    if (isSwitched) return Done();
    // Given up until the next start, unsaved.
    if (!IsStuffsScreenShown()) _shouldRun = false;
}

void TutorialStuffsBulkSwitchSystem::Done() {
    _tutorialService->SetStuffsBulkSwitchDone();
    _shouldRun = false;
    _doneEvent->Add();
}

}  // namespace tapcast::features
