/*
 * Wires the button's tap to a show command for the shop screen, leaving the actual opening to
 * whoever handles that command.
 */
#include "features/boosters-shop/UI/UiBoostersShopButton.h"

#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiBoostersShopButton::Init(const shell::IContextForUi& context) {
    // Looked up before the click handler is set, because the handler uses this pointer.
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _showCmd->Add().ScreenType = shell::ScreenType::Of<UiBoostersShopScreen>(); });
}

}  // namespace tapcast::features
