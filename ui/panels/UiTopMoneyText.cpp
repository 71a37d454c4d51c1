/*
 * Shows the money balance and picks at most one colour effect per change from the caller's two
 * flags.
 */
#include "ui/panels/UiTopMoneyText.h"

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::ui {

void UiTopMoneyText::Init(const shell::IContextForUi& context) {
    Numb().SetUseFracInSmallNumbs(context.Assets().UseFractionInNumbs);
    Numb().SetWithoutAnim(0);
}

void UiTopMoneyText::PlayChange(float money, bool isReward, bool isDecrease) {
    Numb().PlayChange(money);
    // The reward is tested first, so a call with both flags plays the rise colour even if the
    // balance fell.
    if (isReward) {
        _moneyColor->PlayColorIncForTime(kColorTime);
        _moneyIcon.Pulse();
    } else if (isDecrease) {
        _moneyColor->PlayColorDecForTime(kColorTime);
        _moneyIcon.Pulse();
    }
}

}  // namespace tapcast::ui
