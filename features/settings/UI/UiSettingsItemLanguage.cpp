/*
 * Sets up one language row: it keeps its language code, takes its caption from the localized key
 * built from that code, and turns a tap into a language command.
 */
#include "features/settings/UI/UiSettingsItemLanguage.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/scene/CloneMap.h"

namespace tapcast::features {

void UiSettingsItemLanguage::Init(const shell::IContextForUi& context, const std::string& language, bool isCurrent) {
    _settingsLanguageSetCmd = &context.PlixSignals().Get<SettingsLanguageSetCmd>();
    _language = language;
    _isCurrent = isCurrent;
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] {
        // The row changes nothing itself; it only queues the command with its stored code.
        if (!_isCurrent) _settingsLanguageSetCmd->Add().Language = _language;
    });
    if (platform::scene::Label* text = _text.Get())
        text->SetText(shell::LocalizationHelper::GetString(kLanguageKeyPrefix + language));
    if (isCurrent)
        if (platform::scene::Image* back = _backImage.Get()) back->SetColor(ActiveColor);
}

// A new scene reference in this class has to be remapped here too, so that a copied row works on
// its own parts.
void UiSettingsItemLanguage::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_text);
    map.Remap(_button);
    map.Remap(_backImage);
}

}  // namespace tapcast::features
