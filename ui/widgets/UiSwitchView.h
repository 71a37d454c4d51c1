#pragma once
// An on/off switch: one point shown for on, the other for off, and a button.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiSwitchView final : public platform::scene::Component {
public:
    platform::scene::Ref<platform::scene::SceneObject> _pointOn;
    platform::scene::Ref<platform::scene::SceneObject> _pointOff;
    platform::scene::Ref<UiButton> _button;

    // Initialises the button; its click calls cbTap.
    void Init(const shell::IContextForUi& context, std::function<void()> cbTap);
    void Set(bool isOn);
};

}  // namespace tapcast::ui
