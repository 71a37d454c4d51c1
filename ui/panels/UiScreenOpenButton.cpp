/*
 * Binds the button's tap to a show command for the screen given at construction, through the
 * command pool that Init takes first.
 */
#include "ui/panels/UiScreenOpenButton.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::ui {

void UiScreenOpenButton::Init(const shell::IContextForUi& context) {
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _showCmd->Add().ScreenType = _screen; });
}

}  // namespace tapcast::ui
