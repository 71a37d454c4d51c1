/*
 * Compares what is purchasable now with what was at the last change, and saves one more each time
 * it falls from something to nothing. If successive changes find no, yes, yes, no, no, yes, no,
 * the count grows by 2, at the fourth and the seventh.
 */
#include "features/tutorial/Systems/TutorialStuffsPurchaseButtonPulseSystem.h"

#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void TutorialStuffsPurchaseButtonPulseSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _tutorialService = &services.Get<TutorialService>();
    _stuffsPurchasingStateService = &services.Get<StuffsPurchasingStateService>();
    _shouldRun = _tutorialService->Config().UseStuffsPurchaseButtonPulse && !_tutorialService->IsStuffsPurchaseButtonPulseDone();
}

void TutorialStuffsPurchaseButtonPulseSystem::Run() {
    if (!_shouldRun || _purchaseReadyChangedEvent->IsEmpty()) return;
    const bool isAnyPurchasable = _stuffsPurchasingStateService->IsAnyPurchasable();
    // The flag starts false, so a first change that finds nothing purchasable adds nothing.
    if (_wasAnyPurchasable && !isAnyPurchasable) {
        _tutorialService->SetAllStuffsPurchasedCount(_tutorialService->AllStuffsPurchasedCount() + 1);
        _wasAnyPurchasable = false;
        // Asked after the new count is saved, so the purchase that completes it stops the system
        // in the same frame.
        if (_tutorialService->IsStuffsPurchaseButtonPulseDone()) _shouldRun = false;
    } else if (!_wasAnyPurchasable && isAnyPurchasable) {
        _wasAnyPurchasable = true;
    }
}

}  // namespace tapcast::features
