#pragma once
// The top panel's money counter: the number counts to the new balance; a reward plays the
// rise colour for 1 s and pulses the icon, a spending (when no reward came with it) the fall
// colour for 1 s with a pulse, any other change only counts.

#include "platform/scene/Object.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiTopCurrencyIconAnim.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiTopMoneyText {
public:
    static constexpr float kColorTime = 1;

    // Scene fields.
    UiTopCurrencyIconAnim _moneyIcon;
    platform::scene::Ref<UiNumbFastToSlow> _moneyNumb;
    platform::scene::Ref<UiNumbColor> _moneyColor;

    // Fractions for small numbers as the assets say; shows 0 at once.
    void Init(const shell::IContextForUi& context);
    void PlayChange(float money, bool isReward, bool isDecrease);

    UiNumbFastToSlow& Numb() const { return _moneyNumb.Require(); }
};

}  // namespace tapcast::ui
