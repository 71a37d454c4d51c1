#pragma once
// A button of the debug console (a tab button or an action button): its label and its button.

#include <functional>
#include <string>

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

namespace tapcast::ui {

class UiConsoleActionButton final : public platform::scene::Cloneable<UiConsoleActionButton, platform::scene::Component> {
public:
    UiConsoleActionButton() = default;
    UiConsoleActionButton(platform::scene::Label* label, platform::scene::Button* button) : label_(label), button_(button) {}

    platform::scene::Label* GetLabel() const { return label_.Get(); }
    platform::scene::Button* GetButton() const { return button_.Get(); }

    // Names the object, sets the label, makes a click (and nothing else) call `onClick`, and
    // activates the object.
    void Setup(std::string objectName, std::string label, std::function<void()> onClick);

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    platform::scene::Ref<platform::scene::Label> label_;
    platform::scene::Ref<platform::scene::Button> button_;
};

}  // namespace tapcast::ui
