#pragma once
// Keeps a label in its language: holds a LocalizedString and writes its text into the Label
// on the same object whenever it is enabled, its string changes (entry, variables,
// arguments) or the selected locale of the current tables changes. While disabled it
// follows nothing; enabling it writes the text of that moment.
//
// OnUpdateString gets every text it writes (scene-wired listeners copy with the component),
// also when the object has no label.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedString.h"
#include "platform/scene/Component.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform {

class LocalizedTextComponent final : public scene::Cloneable<LocalizedTextComponent, scene::Component> {
public:
    LocalizedTextComponent() = default;
    LocalizedTextComponent(const LocalizedTextComponent& other);
    ~LocalizedTextComponent() override;

    const LocalizedString& StringReference() const { return string_; }
    // Each setter refreshes the text (when enabled).
    void SetStringReference(LocalizedString value);
    void SetReference(std::string table, std::string entry);
    void SetEntry(std::string entry);
    // True when the string declares the variable with that type (and the value was set).
    bool SetString(std::string_view name, std::string value);
    bool SetInt(std::string_view name, std::int32_t value);
    bool SetFloat(std::string_view name, float value);
    bool SetBool(std::string_view name, bool value);
    void SetArguments(std::vector<std::string> arguments);
    template <class... A>
    void BindArguments(const A&... args) {
        string_.BindArguments(args...);
        RefreshString();
    }

    // Writes the current text now (when enabled).
    void RefreshString();
    const std::string& LastText() const { return lastText_; }

    scene::UiEvent<const std::string&>& OnUpdateString() { return onUpdateString_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    LocalizedString string_;
    std::string lastText_;
    scene::UiEvent<const std::string&> onUpdateString_;
    std::weak_ptr<Localization::LocaleChangedEvent> subscribedTo_;
    Localization::LocaleChangedEvent::ListenerId listener_ = 0;
};

}  // namespace tapcast::platform
