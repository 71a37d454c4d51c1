#pragma once
// The boosters shop's button on the bottom panel: a tap opens the shop; its badge counts what
// the gold can buy now (hidden at 0).

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::features {

class UiBoostersShopButton final : public platform::scene::Component, public virtual ui::IUiPanelWidget {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<ui::UiIndicator> _indicator;

    // Called by the bottom panel's init.
    void Init(const shell::IContextForUi& context) override;
    void SetIndicatorValue(int value) { _indicator.Require().Set(value, false); }
    int IndicatorValue() const { return _indicator.Require().Numb(); }

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
};

}  // namespace tapcast::features
