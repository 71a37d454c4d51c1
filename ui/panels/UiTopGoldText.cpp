/*
 * Counts the gold number to a new balance with a timed colour, and turns the plus button's tap
 * into a show command, which needs the pool taken in Init.
 */
#include "ui/panels/UiTopGoldText.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::ui {

void UiTopGoldText::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    UiButton& plus = _plusButton.Require();
    plus.Init(context);
    plus.UpdateOnClick([this] { OnShopTap(); });
}

void UiTopGoldText::PlayChange(int gold, bool isIncreased) {
    Numb().PlayChange(static_cast<float>(gold));
    // There is no neutral case: a change passed as not increased plays the fall colour even if the
    // balance is the same.
    if (isIncreased)
        _goldColor->PlayColorIncForTime(kColorTime);
    else
        _goldColor->PlayColorDecForTime(kColorTime);
}

void UiTopGoldText::OnShopTap() { _screenShowCmd->Add().ScreenType = kDonateShopScreen; }

}  // namespace tapcast::ui
