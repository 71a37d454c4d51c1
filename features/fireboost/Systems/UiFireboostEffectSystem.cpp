/*
 * Passes the fireboost's going flag on to the effect on the main panels. Init finds the effect and
 * gives it the two panels' rectangles; Run then acts just in frames with a state event.
 */
#include "features/fireboost/Systems/UiFireboostEffectSystem.h"

#include <stdexcept>
#include <utility>

#include "features/fireboost/UI/UiFireboostEffect.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

UiFireboostEffectSystem::UiFireboostEffectSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
    : _mainPanels(std::move(mainPanels)) {
    if (!_mainPanels) throw std::invalid_argument("UiFireboostEffectSystem needs the main panels");
}

void UiFireboostEffectSystem::Init(plix::IPlixSystemsInitData& initData) {
    const ui::UiMainPanels& panels = _mainPanels(shell::AsContextForSystems(initData));
    if (!panels.FireboostEffect.IsSet()) return;
    _effect = &panels.FireboostEffect.As<UiFireboostEffect>();
    _effect->SetAnchorsForSize(panels.TopPanel.Require().GetRectTransform(), panels.BotPanel.Require().GetRectTransform());
}

void UiFireboostEffectSystem::Run() {
    if (_effect == nullptr || _stateChangedEvent->IsEmpty()) return;
    // FireboostSystem adds at most one state event per Run, so there is no order among events to
    // respect.
    _effect->SetEnabled(_stateChangedEvent->GetAny().IsGoing);
}

}  // namespace tapcast::features
