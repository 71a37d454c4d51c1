/*
 * Edits a UTF-8 string held by a focusable widget. Typing, deleting, setting the text and changing
 * the limit all go through Set, which cuts the text to the limit, stores it, updates the label and
 * then notifies. Focus is gained by a click or ActivateInputField and lost through
 * DeactivateInputField, which reports the end of the edit.
 */
#include "platform/scene/TextInput.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Label.h"
#include "platform/scene/RichText.h"

namespace tapcast::platform::scene {

namespace {

// The first `limit` code points of `text`.
std::string Truncate(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::size_t i = 0;
    int count = 0;
    while (i < text.size() && count < limit) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the code point: 0xC3 masked with 0xE0 is 0xC0, so two
        // bytes. A byte that fits no pattern counts as one code point.
        std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        // A sequence cut off by the end of the text is taken as far as it goes.
        if (i + length > text.size()) length = text.size() - i;
        i += length;
        ++count;
    }
    return text.substr(0, i);
}

}  // namespace

// Focus is not copied, so a clone of a field being edited starts unfocused.
TextInput::TextInput(const TextInput& other)
    : Cloneable(other),
      IPointerClickHandler(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      label_(other.label_),
      onValueChanged_(other.onValueChanged_),
      onEndEdit_(other.onEndEdit_) {}

void TextInput::Set(std::string text, bool notify) {
    text = Truncate(text, characterLimit_);
    const bool changed = text != text_;
    text_ = std::move(text);
    // The label is written even when the text is unchanged, and before the listeners run.
    if (Label* label = label_.Get()) label->SetText(text_);
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void TextInput::SetText(std::string text) { Set(std::move(text), true); }
void TextInput::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void TextInput::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

Label* TextInput::TextComponent() const { return label_.Get(); }

void TextInput::SetTextComponent(Label* label) {
    label_ = label;
    if (label != nullptr) label->SetText(text_);
}

void TextInput::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void TextInput::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void TextInput::Type(std::string_view typed) {
    if (!focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetText(text_ + std::string(typed));
}

void TextInput::Backspace() {
    if (!focused_ || text_.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Steps back over continuation bytes to remove a whole code point: in "aé", three bytes, end
    // moves from 2 to 1 and "a" is left.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    SetText(text_.substr(0, end));
}

void TextInput::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void TextInput::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(label_);
}

void TextInput::EnabledStateChanged(bool enabled) {
    if (!enabled) DeactivateInputField();
}

}  // namespace tapcast::platform::scene
