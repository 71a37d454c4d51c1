/*
 * Feeds the income number and its rise colour; holds and the fireboost share one permanent count,
 * so each switch on needs its own switch off.
 */
#include "ui/panels/UiTopIncomeText.h"

#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"

namespace tapcast::ui {

void UiTopIncomeText::Init(const shell::IContextForUi& context) {
    Numb().SetUseFracInSmallNumbs(context.Assets().UseFractionInNumbs);
    Numb().SetWithoutAnim(0);
    Color().ResetPermanent();
    // The unit is looked up once per Init; a unit of "s" gives "/s".
    _secsText->SetText("/" + shell::LocalizationHelper::GetString(kSecsKey));
}

void UiTopIncomeText::PlayChange(float income) { Numb().PlayChange(income); }

void UiTopIncomeText::SetHold(bool isOn) { Color().SetColorIncPermanent(isOn); }

void UiTopIncomeText::SetFireboost(bool isOn) { Color().SetColorIncPermanent(isOn); }

}  // namespace tapcast::ui
