#pragma once
// The top panel's gold counter: the number counts to the new balance with the rise colour
// for 1 s after a gain, else the fall colour for 1 s. Its plus button opens the donation shop.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Object.h"
#include "ui/numbers/UiNumbColor.h"
#include "ui/numbers/UiNumbFastToSlow.h"
#include "ui/panels/UiTopCurrencyIconAnim.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiTopGoldText {
public:
    static constexpr float kColorTime = 1;

    // Scene fields.
    platform::scene::Ref<UiButton> _plusButton;
    UiTopCurrencyIconAnim _goldIcon;
    platform::scene::Ref<UiNumbFastToSlow> _goldNumb;
    platform::scene::Ref<UiNumbColor> _goldColor;

    // Takes the screen-show pool and binds the plus button; the number is left as it is.
    void Init(const shell::IContextForUi& context);
    void PlayChange(int gold, bool isIncreased);
    // Opens the donation shop.
    void OnShopTap();

    UiNumbFastToSlow& Numb() const { return _goldNumb.Require(); }

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
};

}  // namespace tapcast::ui
