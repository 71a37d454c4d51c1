#pragma once
// The top panel's income counter: income per second counted at a fixed pace, followed by
// "/" and the localised seconds unit, in the rise colour while a hold or a fireboost lasts.

#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToFast.h"
#include "ui/panels/UiTopCurrencyIconAnim.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiTopIncomeText {
public:
    static constexpr const char* kSecsKey = "time_sec";

    // Scene fields.
    UiTopCurrencyIconAnim _incomeIcon;
    platform::scene::Ref<UiNumbFastToFast> _incomeNumb;
    platform::scene::Ref<UiNumbColor> _incomeColor;
    platform::scene::Ref<platform::scene::Label> _secsText;

    // Fractions for small numbers as the assets say; shows 0 at once in the normal colour with
    // no rise counted (the counts of a game before a restart are over); writes the seconds label.
    void Init(const shell::IContextForUi& context);
    void PlayChange(float income);
    // Each counts the colour's permanent rise on or off.
    void SetHold(bool isOn);
    void SetFireboost(bool isOn);

    UiNumbFastToFast& Numb() const { return _incomeNumb.Require(); }
    UiNumbColor& Color() const { return _incomeColor.Require(); }
};

}  // namespace tapcast::ui
