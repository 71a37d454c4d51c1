/*
 * Turns a scene id and frame index into the shown line: the localised text is fetched, its
 * placeholders are filled from the stored values, and the result goes to the label. The values
 * must therefore be set before SetText, as a later change does not touch a line already shown. The
 * font adjustment runs apart from this and waits for OnEnable if the object is inactive.
 */
#include "features/narrative/UI/UiNarrativeMessageText.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "features/narrative/Localization/LocalizationNarrative.h"
#include "features/narrative/UI/UiNarrativeMessage.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/Material.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value containing its own placeholder
    // cannot loop for ever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

UiNarrativeMessageText::UiNarrativeMessageText() : _faceDilateProp(platform::scene::Material::PropertyToId("_FaceDilate")) {}

void UiNarrativeMessageText::Init(shell::IContextForUi& context) {
    _localizationNarrative = &context.LocalizationNarrative();
    UpdateFontFaceDilate();
}

void UiNarrativeMessageText::SetText(std::string_view sceneId, int frameIdx) {
    // Before Init there is no localisation to ask, and the line is empty.
    const std::string line = _localizationNarrative != nullptr ? _localizationNarrative->GetText(sceneId, frameIdx) : std::string();
    _text.Require().SetText(InjectValuesToMsgText(line));
}

void UiNarrativeMessageText::SetGameRestartText() {
    _text.Require().SetText(shell::LocalizationHelper::GetString(UiNarrativeMessage::kGameRestartKey));
}

std::string UiNarrativeMessageText::InjectValuesToMsgText(std::string text) const {
    const auto numb = [](float v) { return shell::StrNumbExtension::StrNumb(v, 1, true); };
    // Each entry holds a function, so a number is formatted only when the line contains its
    // placeholder.
    const std::pair<std::string_view, std::function<std::string()>> table[] = {
        {"{BIGMONEY}", [&] { return numb(_inTextVars.BigMoney); }},
        {"{BIGGESTMONEY}", [&] { return numb(_inTextVars.BiggestMoney); }},
        {"{SUBS}", [&] { return numb(_inTextVars.Subs); }},
        {"{MULT}", [&] { return fmt::format("{}", _inTextVars.NextAreaMult); }},
        {"{VAR_C}", [&] { return numb(_inTextVars.C); }},
        {"{VAR_X}", [&] { return numb(_inTextVars.X); }},
    };
    for (const auto& [placeholder, value] : table)
        if (text.find(placeholder) != std::string::npos) ReplaceAll(text, placeholder, value());
    return text;
}

void UiNarrativeMessageText::UpdateFontFaceDilate() {
    // The 0 matters too: it resets the material after a change from Hindi to another language.
    _targFaceDilate = shell::LocalizationHelper::GetCurrentLanguageCode() == "hi" ? _hindiFaceDilate : 0.f;
    if (Owner().ActiveInHierarchy()) ApplyFaceDilate();
    else _isFaceDilateDelayed = true;
}

void UiNarrativeMessageText::OnEnable() {
    // The flag limits this to a pending change, so ordinary enabling leaves the material alone.
    if (_isFaceDilateDelayed) ApplyFaceDilate();
}

void UiNarrativeMessageText::ApplyFaceDilate() {
    _isFaceDilateDelayed = false;
    if (platform::scene::Label* text = _text.Get()) text->FontMaterial()->SetFloat(_faceDilateProp, _targFaceDilate);
}

}  // namespace tapcast::features
