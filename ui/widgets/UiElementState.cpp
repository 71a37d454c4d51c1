/*
 * Applies a state to an element by passing its number to each rule, which looks up its own entry
 * and hands it to its target.
 */
#include "ui/widgets/UiElementState.h"

#include <cstddef>

#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::ui {

namespace {

// The return type follows at(): a proxy by value for vector<bool>, which a plain reference could
// not bind to, and a reference for the other vectors.
template <class TArray>
decltype(auto) EntryOf(TArray& entries, int state) {
    return entries.at(static_cast<std::size_t>(state));
}

}  // namespace

void RuleGO::Set(int state) {
    const bool isActive = EntryOf(_isActive, state);
    shell::SceneObjectExtensions::SetActiveSafe(_go.Require(), isActive);
}

void RuleButton::Set(int state) {
    const bool isInteractable = EntryOf(_isInteractable, state);
    _button.Require().SetInteractable(isInteractable);
}

void RuleImageSprite::Set(int state) { _image.Require().SetSprite(EntryOf(_sprites, state)); }

void RuleImageMaterial::Set(int state) { _image.Require().SetMaterial(EntryOf(_materials, state)); }

void UiElementState::Init(const shell::IContextForUi& context) {
    for (const auto& rule : _rules)
        if (auto* button = dynamic_cast<RuleButton*>(rule.get()))
            if (UiButton* b = button->Button()) b->Init(context);
}

// Rules run in the order they were added, so the later of two rules on one target wins.
void UiElementState::Set(EState state) {
    for (const auto& rule : _rules) rule->Set(static_cast<int>(state));
}

// The search ends at the first button rule even if its button is missing, which gives null.
UiButton* UiElementState::FindMainButton() const {
    for (const auto& rule : _rules)
        if (auto* button = dynamic_cast<RuleButton*>(rule.get())) return button->Button();
    return nullptr;
}

}  // namespace tapcast::ui
