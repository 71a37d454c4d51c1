/*
 * Carries the state of SubsService to the bar widget. The events serve only as signals that
 * something changed; the values shown are read back from the service. Init pushes the full
 * starting state, and Run then updates just the parts whose events arrived.
 */
#include "features/subscribers/Systems/UiSubsBarSystem.h"

#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/UI/UiSubsBar.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

void UiSubsBarSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _subs = &context.Services().Get<SubsService>();
    _screens = &context.Services().Get<shell::ScreensService>();
    // A default-constructed system has no accessor, and then there is no panel and no bar either.
    ui::UiTopPanel* top = _mainPanelsAccess ? _mainPanelsAccess(context).TopPanel.Get() : nullptr;
    _bar = top != nullptr && top->SubsBar.IsSet() ? &top->SubsBar.As<UiSubsBar>() : nullptr;
    if (_bar == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiSubsBarSystem: no subscriber bar on the top panel");
        return;
    }
    _isRewardReady = _subs->IsStageFull();
    ShowStage();
    // Sent directly because UpdateReadiness passes on changes only and would never tell the bar
    // its starting state.
    _bar->SetRewardReady(_isRewardReady);
}

void UiSubsBarSystem::Run() {
    if (_bar == nullptr) return;
    // Handled before the count, so the bar has the new bounds when the count is set. Readiness is
    // checked here too, since a new stage can end it without any change of the count.
    if (!_nextStageEvent->IsEmpty()) {
        ShowStage();
        UpdateReadiness();
    }
    if (!_subsChangedEvent->IsEmpty()) {
        _bar->SetSubsAnimated(_subs->Subs());
        UpdateReadiness();
    }
    // Asks the service instead of going by the event type, because one screen may hide while
    // another is still shown.
    if (!_screenShownEvent->IsEmpty() || !_screenHiddenEvent->IsEmpty())
        _bar->SetAnyScreenShown(_screens->IsAnyScreenShown());
}

void UiSubsBarSystem::ShowStage() {
    _bar->SetStage(_subs->StageStart(), _subs->StageEnd());
    _bar->SetSubsAnimated(_subs->Subs());
}

void UiSubsBarSystem::UpdateReadiness() {
    const bool ready = _subs->IsStageFull();
    if (ready == _isRewardReady) return;
    _isRewardReady = ready;
    _bar->SetRewardReady(ready);
}

}  // namespace tapcast::features
