#pragma once
// The tasks button of the HUD: a tap opens the tasks screen; its badge counts the completed
// tasks (hidden at 0) and the button pulses on the panel's tween.

#include "features/tasks/UI/UiTasksPanelAnim.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiTasksButton final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<UiTasksPanelAnim> _anim;
    platform::scene::Ref<ui::UiIndicator> _completedIndicator;
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context);
    // The badge shows the number; 0 hides it.
    void SetIndicator(int count) { _completedIndicator.Require().Set(count, false); }
    int Indicator() const { return _completedIndicator.Require().Numb(); }
    void PlayPulseAnim() { _anim.Require().PlayButtonPulse(); }

private:
    void OnTap();

    plix::PlixSignal<shell::ScreenShowCmd>* _screenShowCmd = nullptr;
};

}  // namespace tapcast::features
