/*
 * Binds the HUD button's click to a ScreenShowCmd for UiTasksScreen. Init has to run before a tap,
 * since it fetches the signal that OnTap adds the command to.
 */
#include "features/tasks/UI/UiTasksButton.h"

#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::features {

void UiTasksButton::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { OnTap(); });
}

void UiTasksButton::OnTap() { _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiTasksScreen>(); }

}  // namespace tapcast::features
