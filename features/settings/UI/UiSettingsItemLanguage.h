#pragma once
// One row of the settings screen's language list, copied from the screen's template: the
// language named in its own language, and a tap that asks for it. The row of the language
// in use is marked with ActiveColor and its tap asks for nothing.

#include <string>

#include "features/settings/Commands/SettingsLanguageSetCmd.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiSettingsItemLanguage final : public platform::scene::Cloneable<UiSettingsItemLanguage, platform::scene::Component> {
public:
    static constexpr platform::scene::Color ActiveColor{0.35f, 1.f, 0.35f, 1.f};
    // The key of a language's name: this prefix and its code.
    static constexpr const char* kLanguageKeyPrefix = "language_";

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _text;
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<platform::scene::Image> _backImage;

    void Init(const shell::IContextForUi& context, const std::string& language, bool isCurrent);

    const std::string& Language() const { return _language; }
    bool IsCurrent() const { return _isCurrent; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    plix::PlixSignal<SettingsLanguageSetCmd>* _settingsLanguageSetCmd = nullptr;
    std::string _language;
    bool _isCurrent = false;
};

}  // namespace tapcast::features
