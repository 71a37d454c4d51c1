/*
 * Writes a localised string into the label beside it and announces each text through an event. The
 * setters change the held LocalizedString and then call RefreshString, as does the locale listener
 * that OnEnable registers; OnDisable and the destructor remove that listener.
 */
#include "platform/localization/LocalizedTextComponent.h"

#include <utility>

#include "platform/scene/Label.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform {

// The subscription is left out: the listener captures the original's address, and a copied id
// would let the copy remove it. The copy subscribes in its own OnEnable.
LocalizedTextComponent::LocalizedTextComponent(const LocalizedTextComponent& other)
    : Cloneable(other), string_(other.string_), onUpdateString_(other.onUpdateString_) {}

LocalizedTextComponent::~LocalizedTextComponent() { Unsubscribe(); }

void LocalizedTextComponent::SetStringReference(LocalizedString value) {
    string_ = std::move(value);
    RefreshString();
}

void LocalizedTextComponent::SetReference(std::string table, std::string entry) {
    string_.SetReference(std::move(table), std::move(entry));
    RefreshString();
}

void LocalizedTextComponent::SetEntry(std::string entry) {
    string_.SetEntry(std::move(entry));
    RefreshString();
}

bool LocalizedTextComponent::SetString(std::string_view name, std::string value) {
    // A refused value changes nothing, so no refresh or event follows.
    if (!string_.SetString(name, std::move(value))) return false;
    RefreshString();
    return true;
}

bool LocalizedTextComponent::SetInt(std::string_view name, std::int32_t value) {
    if (!string_.SetInt(name, value)) return false;
    RefreshString();
    return true;
}

bool LocalizedTextComponent::SetFloat(std::string_view name, float value) {
    if (!string_.SetFloat(name, value)) return false;
    RefreshString();
    return true;
}

bool LocalizedTextComponent::SetBool(std::string_view name, bool value) {
    if (!string_.SetBool(name, value)) return false;
    RefreshString();
    return true;
}

void LocalizedTextComponent::SetArguments(std::vector<std::string> arguments) {
    string_.SetArguments(std::move(arguments));
    RefreshString();
}

void LocalizedTextComponent::RefreshString() {
    // With an empty reference the label keeps its present text, whereas a missing entry writes an
    // empty one.
    if (!IsActiveAndEnabled() || string_.IsEmpty()) return;
    lastText_ = string_.GetLocalizedString();
    if (auto* label = GetComponent<scene::Label>()) label->SetText(lastText_);
    onUpdateString_.Invoke(lastText_);
}

void LocalizedTextComponent::OnEnable() {
    // Drops an earlier subscription first, so one component never listens twice.
    Unsubscribe();
    if (Localization* tables = Localization::Current()) {
        subscribedTo_ = tables->SelectedLocaleChangedHandle();
        listener_ = tables->SelectedLocaleChanged().AddListener([this](const std::string&) { RefreshString(); });
    }
    RefreshString();
}

void LocalizedTextComponent::OnDisable() { Unsubscribe(); }

void LocalizedTextComponent::Unsubscribe() {
    // The tables may be gone by now; the weak pointer then yields nothing and there is no listener
    // to remove.
    if (auto event = subscribedTo_.lock()) event->RemoveListener(listener_);
    subscribedTo_.reset();
    listener_ = 0;
}

}  // namespace tapcast::platform
