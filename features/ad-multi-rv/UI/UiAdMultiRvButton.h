#pragma once
// The multi-reward offer's button on the bottom panel: a tap opens the offer's screen; its
// badge says a video may be watched or a reward waits to be taken. Hidden while the offer
// has not started or has ended.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::features {

class UiAdMultiRvButton final : public platform::scene::Component, public virtual ui::IUiPanelWidget {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<ui::UiIndicator> _indicator;
    platform::scene::Ref<platform::scene::SceneObject> _buttonObject;

    // Called by the bottom panel's init.
    void Init(const shell::IContextForUi& context) override;
    void SetIndicatorValue(int value);
    int IndicatorValue() const;
    void SetVisible(bool isVisible);
    bool IsVisible() const;

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
};

}  // namespace tapcast::features
