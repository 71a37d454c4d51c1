#pragma once
// One of the settings screen's three switches: a button whose picture and caption show the
// state last set (green and "on", red and "off"). A tap asks for the opposite of what it
// shows; the switch changes only when the screen system sets it from the saved value.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiSettingsButton final : public platform::scene::Component {
public:
    static constexpr const char* kOnKey = "settings_button_on";
    static constexpr const char* kOffKey = "settings_button_off";

    // Scene fields.
    platform::scene::Ref<ui::UiButton> _button;
    std::string _spriteGreen;
    std::string _spriteRed;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<platform::scene::Label> _text;

    void Init(const shell::IContextForUi& context);
    void Set(bool isOn);
    // The click calls `action` with the opposite of the state shown.
    void UpdateOnClick(std::function<void(bool)> action);

    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace tapcast::features
