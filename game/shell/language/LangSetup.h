#pragma once
// Finishes the language choice at start-up, once the cultures module has detected the country
// and the preferred language: the regional override, the allowed languages, the English
// fallback; selects the matching locale of the localisation tables and reports the language
// back to the cultures module. Runs once per app start, before FontsSetup.
//
// The regional override (Hindi for a player in India) applies only to a language that came
// from the device: a language the player picked in the settings is kept.
//
// When the tables hold no locale for the language, English is applied; when they hold no
// English locale either, the current locale stays and an error is logged.
//
// Logs under the game's Culture tag. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "modules/cultures/CulturesManager.h"
#include "platform/scene/Component.h"

namespace tapcast::shell {

class LangSetup final : public platform::scene::Cloneable<LangSetup, platform::scene::Component> {
public:
    static constexpr std::string_view kEnglish = "en";
    static constexpr std::string_view kHindi = "hi";
    static constexpr std::string_view kIndia = "in";
    // The forced language is a development switch of the engine's editor; there is no editor
    // on this platform, so it never applies. The fields are kept for the scene.
    static constexpr bool kRunsInEditor = false;

    // Allowed: the languages the game's tables offer (data/localization).
    LangSetup();

    // Scene settings.
    bool IsLangForcedSetting() const { return isLangForced; }
    const std::string& ForcedLang() const { return forcedLang; }
    void SetForcedLang(bool forced, std::string lang);
    // Exact, case-sensitive two-letter codes; also handed to the settings.
    const std::vector<std::string>& AllowedLanguages() const { return _allowedLanguages; }
    void SetAllowedLanguages(std::vector<std::string> languages) { _allowedLanguages = std::move(languages); }

    // Chooses, applies and reports the language.
    void Setup(modules::CulturesManager& cultures) const;

    // The cultures manager's language, or Hindi for a device language in India.
    std::string ApplyRegionalOverrides(const modules::CulturesManager& cultures) const;
    // The code when allowed, else English.
    std::string ValidateAndFallbackLanguage(const std::string& code) const;
    // Selects the first locale of the code in the current tables (English when none).
    void ApplyLocalization(const std::string& code) const;
    // The two-letter language code of a locale identifier ("pt-BR" -> "pt").
    static std::string GetLocaleLang(std::string_view locale);

private:
    // Selects a locale of the code; false when the tables hold none.
    bool TrySelectLocale(const std::string& code) const;

    bool isLangForced = false;
    std::string forcedLang;
    std::vector<std::string> _allowedLanguages;
};

}  // namespace tapcast::shell
