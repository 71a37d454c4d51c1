/*
 * Mirrors the offer's state onto the bottom-panel button, once at Init and then in frames with a
 * state-changed event. It only reads the service. Once the offer is disabled or the button is
 * missing, the system switches itself off until the next Init.
 */
#include "features/ad-multi-rv/Systems/UiAdMultiRvButtonSystem.h"

#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvButton.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

using shell::EAdMultiRvState;

void UiAdMultiRvButtonSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _service = &context.Services().Get<AdMultiRvService>();
    _button = nullptr;
    ui::UiBotPanel* bot = _mainPanels ? _mainPanels(context).BotPanel.Get() : nullptr;
    if (bot != nullptr && bot->AdMultiRvButton().IsSet()) _button = &bot->AdMultiRvButton().As<UiAdMultiRvButton>();
    _shouldRun = _service->Config() != nullptr && _service->State() != EAdMultiRvState::Disabled;
    // A missing button is worth a warning only when the offer would have used it.
    if (_button == nullptr) {
        if (_shouldRun)
            plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdMultiRvButtonSystem: the scene has no multi-reward button; the system stays idle");
        _shouldRun = false;
        return;
    }
    if (!_shouldRun) {
        // No later update will run in this case, so the button is hidden here rather than left as
        // the scene has it.
        _button->SetVisible(false);
        return;
    }
    UpdateButton();
}

void UiAdMultiRvButtonSystem::Run() {
    if (!_shouldRun || _stateChangedEvent->IsEmpty()) return;
    UpdateButton();
}

void UiAdMultiRvButtonSystem::UpdateButton() {
    const EAdMultiRvState state = _service->State();
    if (state == EAdMultiRvState::Disabled) {
        _button->SetVisible(false);
        _shouldRun = false;
        return;
    }
    if (state == EAdMultiRvState::NotStarted) {
        _button->SetVisible(false);
        return;
    }
    _button->SetVisible(true);
    // The badge is 1 or 0, not a count. With 2 unlocked and 1 taken during the cooldown, 1 < 2
    // still gives 1.
    _button->SetIndicatorValue(state == EAdMultiRvState::AdReady || _service->IsAnyRewardReadyToBeTaken() ? 1 : 0);
}

}  // namespace tapcast::features
