/*
 * Turns a purchase-ready change into one play event, then a stuffs screen being shown into one
 * stop event and the saved flag. Until the loop plays, Run returns early, so stuffs screens opened
 * before then don't use up the hint.
 */
#include "features/tutorial/Systems/TutorialStuffsOpenButtonsAnimSystem.h"

#include "features/stuffs/Services/StuffsHelper.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void TutorialStuffsOpenButtonsAnimSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _tutorialService = &services.Get<TutorialService>();
    _stuffsPurchasingStateService = &services.Get<StuffsPurchasingStateService>();
    _shouldRun = _tutorialService->Config().UseStuffsOpenButtonsAnim && !_tutorialService->IsStuffsOpenButtonsAnimShown();
}

void TutorialStuffsOpenButtonsAnimSystem::Run() {
    if (!_shouldRun) return;
    if (!_isAnimPlaying) {
        // The event only says that something changed, so the state service is asked whether
        // anything can be bought now.
        if (_purchaseReadyChangedEvent->IsEmpty() || !_stuffsPurchasingStateService->IsAnyPurchasable()) return;
        _isAnimPlaying = true;
        _playEvent->Add();
    }
    for (const shell::ScreenShownEvent& e : _screenShownEvent) {
        if (!StuffsHelper::IsStuffsScreen(e.ScreenType)) continue;
        _isAnimPlaying = false;
        _tutorialService->SetStuffsOpenButtonsAnimShown(true);
        _shouldRun = false;
        _stopEvent->Add();
        // One stuffs screen is enough; a second in the same frame would raise another stop event.
        break;
    }
}

}  // namespace tapcast::features
