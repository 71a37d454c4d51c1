#pragma once
// A bottom-panel button that opens one screen, with a badge counting what waits there (hidden
// at 0). Each shop's button derives it with its screen.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::ui {

class UiScreenOpenButton : public platform::scene::Component, public virtual IUiPanelWidget {
public:
    // Scene fields.
    platform::scene::Ref<UiButton> _button;
    platform::scene::Ref<UiIndicator> _indicator;

    // Called by the bottom panel's init.
    void Init(const shell::IContextForUi& context) override;
    void SetIndicatorValue(int value) { _indicator.Require().Set(value, false); }
    int IndicatorValue() const { return _indicator.Require().Numb(); }

protected:
    explicit UiScreenOpenButton(shell::ScreenType screen) : _screen(screen) {}

private:
    shell::ScreenType _screen;
    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
};

}  // namespace tapcast::ui
