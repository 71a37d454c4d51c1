#pragma once
// A one-line text input: a click focuses it, typed text goes in while it is focused and
// interactable (up to the character limit, counted in code points; 0 means none), and
// losing focus ends the edit. Its text label, when set, shows the value.

#include <string>

#include "platform/scene/Selectable.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform::scene {

class Label;

class TextInput final : public Cloneable<TextInput, Selectable>, public IPointerClickHandler {
public:
    TextInput() = default;
    TextInput(const TextInput& other);

    const std::string& Text() const { return text_; }
    // Calls the change listeners when the value changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    Label* TextComponent() const;
    void SetTextComponent(Label* label);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (its listeners get the text) when it was focused.
    void DeactivateInputField();
    // Text typed by the player: appended while focused and interactable.
    void Type(std::string_view typed);
    // Removes the last character, as the back key does.
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    void EnabledStateChanged(bool enabled) override;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Label> label_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace tapcast::platform::scene
