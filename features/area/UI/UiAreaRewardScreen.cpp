/*
 * Shows the reward amount and, on a collect tap, asks for its own closing through a hide command
 * instead of hiding itself.
 */
#include "features/area/UI/UiAreaRewardScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

void UiAreaRewardScreen::InitScreen(shell::IContextForUi& context) {
    // Taken before the button gets its handler, which reads this pointer at the tap.
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    ui::UiButton& collect = _collectButton.Require();
    collect.Init(context);
    collect.UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiAreaRewardScreen>(); });
}

void UiAreaRewardScreen::SetReward(float money) {
    if (platform::scene::Label* text = _moneyText.Get()) text->SetText("+" + shell::StrNumbExtension::StrNumb(money, 1, true));
}

}  // namespace tapcast::features
