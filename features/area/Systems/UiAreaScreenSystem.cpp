/*
 * Keeps the area screen in step with AreaService through two modes, the offer and the wait.
 * Showing the screen or relocating refills everything; otherwise each run compares the current
 * mode with the cached one and acts on the difference. In the offer, money changes move the
 * progress; in the wait, a one-second timer paces the countdown. The cached flag must match what
 * the screen shows, because the end of a wait is recognised by it alone.
 */
#include "features/area/Systems/UiAreaScreenSystem.h"

#include <chrono>

#include "features/area/Services/AreaService.h"
#include "features/area/UI/UiAreaScreen.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

void UiAreaScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _configArea = context.Configs().Area.get();
    _areaService = &services.Get<AreaService>();
    _narrativeService = &services.Get<NarrativeService>();
    _stuffsService = &services.Get<StuffsService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithoutOffline(1);
    _areaScreen = AreaScreensLookup::Find<UiAreaScreen>(_screensAccess, context, "UiAreaScreenSystem");
}

void UiAreaScreenSystem::Run() {
    if (_areaScreen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiAreaScreen>(_screenShownEvent)) {
        // Fill has just set both the mode and the countdown, so the rest of the run has nothing to
        // add.
        Fill();
        return;
    }
    if (!_areaScreen->IsShown()) return;
    // A relocation made at once leaves the screen open: it shows the new area from then on.
    if (!_areaRelocatedEvent->IsEmpty()) {
        Fill();
        return;
    }
    // A count of 1 still waits and 0 does not, so the mode changes as soon as less than one unit
    // is left.
    const bool waiting = _areaService->PostponedRelocateTimer().count() >= 1;
    // The mode is unchanged: the offer finishes here with its progress, while a wait goes on to
    // the timer below.
    if (waiting == _cachedIsPostponedRelocate) {
        _areaScreen->UpdateVisibility(waiting);
        if (!waiting) {
            UpdateProgressIfMoneyChanged();
            return;
        }
    } else if (waiting) {
        _cachedIsPostponedRelocate = true;
        _areaScreen->UpdateVisibility(true);
    } else {
        // Clearing the flag along with the hide command makes this branch run once per ended wait;
        // left set, it would ask for the hide again on the next run.
        _cachedIsPostponedRelocate = false;
        _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaScreen>();
        _areaScreen->UpdateVisibility(false);
        UpdateProgressIfMoneyChanged();
        return;
    }
    // Reached only while waiting, since both offer branches have returned.
    if (_timer->IsTargetDelayPassed()) {
        _timer->PopAndReset();
        UpdatePostponedRelocate();
    }
}

void UiAreaScreenSystem::Fill() {
    // Taking the mode afresh here keeps a screen opened in the middle of a wait from being treated
    // as a change of mode on the next run.
    _cachedIsPostponedRelocate = _areaService->IsPostponedRelocate();
    SetScreenData();
    _areaScreen->UpdateVisibility(_cachedIsPostponedRelocate);
    _areaScreen->UpdateProgress(_areaService->CachedProgress());
    UpdatePostponedRelocate();
}

void UiAreaScreenSystem::SetScreenData() {
    const int area = _areaService->Area();
    // A decrease of 0 means that a rewarded video would not shorten the wait in this area; any
    // other amount leaves the flag false.
    const bool isHideOnRelocate =
        shell::ArraysHelper::ByIndexOrLast(_configArea->RelocateDurationDecreaseAmountPerRV, area) == 0;
    _areaScreen->SetData(_configArea->Count, _configArea->IncomeMults(), area, _narrativeService->IsAreaLocked(),
                         isHideOnRelocate, _areaService->TotalMoneyInArea(), _narrativeService->GetTargStuffsLeft(),
                         _stuffsService->GetSortedStuffsByLowestLvl());
}

void UiAreaScreenSystem::UpdateProgressIfMoneyChanged() {
    // Called from the offer branches only, so money earned during a wait does not move the
    // progress on the screen.
    if (!_moneyChangedEvent->IsEmpty()) _areaScreen->UpdateProgress(_areaService->CachedProgress());
}

void UiAreaScreenSystem::UpdatePostponedRelocate() {
    const std::chrono::seconds left = _areaService->PostponedRelocateTimer();
    // The configured number is taken as seconds, so 300 stands for five minutes off the wait per
    // video.
    const std::chrono::seconds decrease(
        shell::ArraysHelper::ByIndexOrLast(_configArea->RelocateDurationDecreaseAmountPerRV, _areaService->Area()));
    _areaScreen->UpdatePostponedRelocateTimer(_areaService->PostponedRelocateProgress(), left);
    _areaScreen->SetAdViewButtonText(decrease, left);
}

}  // namespace tapcast::features
