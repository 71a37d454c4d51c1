/*
 * Passes a language code through a chain of steps: the cultures manager's language, a possible
 * regional replacement, then the allow-list. The override and allow-list steps only read and log;
 * the resulting code then goes to the localisation tables first and back to the cultures manager
 * second.
 */
#include "game/shell/language/LangSetup.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/localization/Localization.h"

namespace tapcast::shell {

using plix::ELogTag;
using plix::PlixLogger;

LangSetup::LangSetup() : _allowedLanguages{"en", "es", "ru", "hi"} {}

void LangSetup::SetForcedLang(bool forced, std::string lang) {
    isLangForced = forced;
    forcedLang = std::move(lang);
}

void LangSetup::Setup(modules::CulturesManager& cultures) const {
    // Comes first because ApplyRegionalOverrides reads the language back from the same manager.
    if (kRunsInEditor && isLangForced) cultures.SetUserSelectedLanguage(forcedLang);
    const std::string code = ValidateAndFallbackLanguage(ApplyRegionalOverrides(cultures));
    ApplyLocalization(code);
    cultures.UpdateLanguage(code);
}

std::string LangSetup::ApplyRegionalOverrides(const modules::CulturesManager& cultures) const {
    const std::string& lang = cultures.Lang();
    // A language the player picked is theirs, wherever they are.
    if (cultures.LangSource() == modules::LanguageSource::System && cultures.Country() == kIndia && lang != kHindi) {
        // A device language "en" in country "in" becomes "hi"; one that is already "hi" skips this
        // branch, so no override is logged.
        PlixLogger::Info(ELogTag::Culture, "Applying regional override: Hindi for India");
        return std::string(kHindi);
    }
    return lang;
}

std::string LangSetup::ValidateAndFallbackLanguage(const std::string& code) const {
    for (const auto& allowed : _allowedLanguages)
        if (allowed == code) return code;
    PlixLogger::Info(ELogTag::Culture, "Language '" + code + "' is not supported, falling back to English");
    // English is returned even when SetAllowedLanguages left it out; an empty list therefore turns
    // every code into "en".
    return std::string(kEnglish);
}

void LangSetup::ApplyLocalization(const std::string& code) const {
    const auto* tables = platform::Localization::Current();
    // Tested here because TrySelectLocale takes the tables through Require and has no branch for
    // their absence.
    if (tables == nullptr) {
        PlixLogger::Err(ELogTag::Culture, "No localisation tables, the language '" + code + "' is not applied");
        return;
    }
    if (TrySelectLocale(code)) return;
    PlixLogger::Warn(ELogTag::Culture, "Locale for '" + code + "' not found, falling back to English");
    // Once only: English is where every fallback ends.
    if (code != kEnglish && TrySelectLocale(std::string(kEnglish))) return;
    PlixLogger::Err(ELogTag::Culture, "Locale for 'en' not found either, keeping the locale '" + tables->SelectedLocale() + "'");
}

bool LangSetup::TrySelectLocale(const std::string& code) const {
    auto& tables = platform::Localization::Require();
    // Only the language part is compared: with "en-GB" selected and the code "en", that locale
    // stays even if another English one comes earlier in the list.
    if (GetLocaleLang(tables.SelectedLocale()) == code) {
        PlixLogger::Info(ELogTag::Culture, "Localization already set to: " + code);
        return true;
    }
    for (const auto& locale : tables.Locales()) {
        if (GetLocaleLang(locale) != code) continue;
        PlixLogger::Info(ELogTag::Culture, "Setting localization to: " + code);
        tables.SetSelectedLocale(locale);
        return true;
    }
    return false;
}

std::string LangSetup::GetLocaleLang(std::string_view locale) { return platform::Localization::LanguageCode(locale); }

}  // namespace tapcast::shell
