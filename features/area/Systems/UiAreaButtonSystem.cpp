/*
 * Carries the area progress from AreaService to the button on the top panel. Init looks the button
 * up once, and without it every run returns early. Money, purchase and relocation events refresh
 * the progress, while screen events only renew the relocation state and its sound permission.
 */
#include "features/area/Systems/UiAreaButtonSystem.h"

#include "features/area/Services/AreaService.h"
#include "features/area/Systems/AreaScreensAccess.h"
#include "features/area/UI/UiAreaButton.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiAreaButtonSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _areaService = &services.Get<AreaService>();
    _screensService = &services.Get<shell::ScreensService>();
    _milestoneNextProgress = 0;
    _uiAreaButton = nullptr;
    _qaAreaProgress = nullptr;
    ui::UiTopPanel* top = _mainPanelsAccess ? _mainPanelsAccess(context).TopPanel.Get() : nullptr;
    if (top != nullptr && top->AreaButton.IsSet()) {
        _uiAreaButton = &top->AreaButton.As<UiAreaButton>();
        _qaAreaProgress = top->QaAreaProgress.Face();
    } else {
        AreaScreensLookup::LogMissing("UiAreaButtonSystem", "area button on the top panel");
    }
}

void UiAreaButtonSystem::Run() {
    if (_uiAreaButton == nullptr) return;
    if (!_moneyChangedEvent->IsEmpty() || !_stuffPurchasedEvent->IsEmpty()) UpdateProgress();
    if (!_areaRelocatedEvent->IsEmpty()) {
        // Reset before the update, so the milestones of the new area count from 0 again and not
        // from the last quarter reached in the old one.
        _milestoneNextProgress = 0;
        UpdateProgress();
    }
    if (!_screenShownEvent->IsEmpty() || !_screenHiddenEvent->IsEmpty()) SetRelocAvailableIfSo();
}

void UiAreaButtonSystem::UpdateProgress() {
    const float progress = _areaService->CachedProgress();
    _uiAreaButton->SetProgress(progress);
    if (_qaAreaProgress != nullptr) _qaAreaProgress->SetProgress(progress);
    SetRelocAvailableIfSo();
    // The threshold starts at 0, so the first update plays a milestone even without progress. At
    // 0.6, three updates move it from 0 to 0.25, 0.5 and 0.75, and there it stops, since 0.6 is
    // below 0.75.
    if (progress >= _milestoneNextProgress) {
        _uiAreaButton->PlayMilestoneAnim();
        _milestoneNextProgress += kMilestoneStep;
    }
}

void UiAreaButtonSystem::SetRelocAvailableIfSo() {
    // While the endless pulse runs, a repeated call changes just its sound flag, so opening or
    // closing a screen does not restart the pulse.
    if (_areaService->IsRelocAvailable()) _uiAreaButton->SetRelocAvailableState(!_screensService->IsAnyScreenShown());
}

}  // namespace tapcast::features
