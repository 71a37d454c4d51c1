#pragma once
// One row of the notifications page in the scene: id, index, activity toggle, trigger minutes,
// priority slider and label, text. Edits go to the row's entry; the trigger field is read when
// its edit ends (reading every keystroke would undo a half-typed number).

#include "framework/console/PlixConsoleNotificationElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Slider.h"
#include "platform/scene/TextInput.h"
#include "platform/scene/Toggle.h"

namespace tapcast::ui {

class UiConsoleNotificationRow final
    : public platform::scene::Cloneable<UiConsoleNotificationRow, platform::scene::Component> {
public:
    struct Parts {
        platform::scene::Label* id = nullptr;
        platform::scene::Label* index = nullptr;
        platform::scene::Toggle* activity = nullptr;
        platform::scene::TextInput* trigger = nullptr;
        platform::scene::Slider* priority = nullptr;
        platform::scene::Label* priorityLabel = nullptr;
        platform::scene::TextInput* text = nullptr;
    };

    UiConsoleNotificationRow() = default;
    explicit UiConsoleNotificationRow(const Parts& parts);

    // Shows the row's entry, then hooks the controls. The row must outlive this component's
    // use of it (rows and their objects are replaced together).
    void Bind(plix::PlixConsoleNotificationElement& row);

    platform::scene::Label* Id() const { return id_.Get(); }
    platform::scene::Label* Index() const { return index_.Get(); }
    platform::scene::Toggle* Activity() const { return activity_.Get(); }
    platform::scene::TextInput* Trigger() const { return trigger_.Get(); }
    platform::scene::Slider* Priority() const { return priority_.Get(); }
    platform::scene::Label* PriorityLabel() const { return priorityLabel_.Get(); }
    platform::scene::TextInput* Text() const { return text_.Get(); }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    platform::scene::Ref<platform::scene::Label> id_;
    platform::scene::Ref<platform::scene::Label> index_;
    platform::scene::Ref<platform::scene::Toggle> activity_;
    platform::scene::Ref<platform::scene::TextInput> trigger_;
    platform::scene::Ref<platform::scene::Slider> priority_;
    platform::scene::Ref<platform::scene::Label> priorityLabel_;
    platform::scene::Ref<platform::scene::TextInput> text_;
};

}  // namespace tapcast::ui
