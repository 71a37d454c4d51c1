#pragma once
// A button locked for some seconds after its screen shows: disabled sprite, not
// interactable, a countdown label of whole seconds; then the enabled sprite and object.
// The owning screen starts the countdown on show and stops it on hide; a stopped countdown
// leaves the button as it was, and the next show starts over.

#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiButtonCountdownLock final : public platform::scene::Behaviour {
public:
    // Scene fields.
    std::string _spriteEnabled;
    std::string _spriteDisabled;
    platform::scene::Ref<platform::scene::SceneObject> _enabledGO;
    platform::scene::Ref<platform::scene::Label> _countDownText;
    platform::scene::Ref<UiButton> _button;

    // Initialises the button; its click calls cbTap when one is given.
    void Init(const shell::IContextForUi& context, std::function<void()> cbTap, int secsToUnlock);
    void OnScreenShown();
    void OnScreenHidden();
    bool IsCountingDown() const { return IsRoutineRunning(_countdown); }

private:
    platform::scene::Routine CrCountdown();
    void SetLocked(bool locked);

    int _secsToUnlock = 0;
    platform::scene::RoutineHandle _countdown{};
};

}  // namespace tapcast::ui
