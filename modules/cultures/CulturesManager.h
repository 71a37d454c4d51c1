#pragma once
// The in-house cultures module: the number culture of the game, the player's country and the
// language of texts, kept in stored preferences.
//
// Country, once per run: the one stored by an earlier run; else the publisher SDK's geo code
// (stored, lower case); else the device's region (never stored, so the SDK is asked again next
// run). The wait for the SDK on a first start is bounded by the detection's time-out (the 5 s
// the splash shows): after it the device's region is used for this run. An SDK answer that
// comes later is still stored for the next start.
//
// Language: the player's own pick when one is stored, else the device's language.
//
//   CulturesManager cultures;
//   cultures.BeginDetection(5);
//   co_await cultures.WaitDetectionEndAsync([&](float p) { splash.SetProgress(p / 10 + 0.1f); });
//   Use(cultures.Lang(), cultures.Country());
//
// Main thread. The manager must outlive a detection it runs.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modules/cultures/IGeoCodeSource.h"
#include "modules/cultures/LanguageSource.h"
#include "modules/logger/ProgressFiller.h"
#include "platform/locale/DeviceLocale.h"
#include "platform/locale/NumberCulture.h"
#include "platform/prefs/Preferences.h"
#include "platform/tasks/Task.h"

namespace tapcast::modules {

class CulturesManager {
public:
    static constexpr std::string_view PP_COUNTRY_KEY = "zemtar_modules_country";
    static constexpr std::string_view PP_CURRENT_LANG_KEY = "zemtar_modules_current_language";
    static constexpr std::string_view PP_LANG_SOURCE_KEY = "zemtar_modules_lang_source";

    // Notes the device's language and region and sets up the number culture. The country
    // comes from the publisher SDK unless another source is given.
    CulturesManager();
    explicit CulturesManager(IGeoCodeSource& geoCodes,
                             platform::Preferences& prefs = platform::Preferences::Instance(),
                             platform::DeviceLocaleInfo device = platform::DeviceLocale::FromEnvironment());
    CulturesManager(const CulturesManager&) = delete;
    CulturesManager& operator=(const CulturesManager&) = delete;
    ~CulturesManager();

    const std::string& Lang() const { return _lang; }
    const std::string& Country() const { return _country; }
    LanguageSource LangSource() const { return _langSource; }
    // Invariant rules, "." as decimal separator, "%" glued to the number.
    const platform::NumberCulture& Culture() const { return _culture; }
    const platform::DeviceLocaleInfo& Device() const { return _device; }

    // Keeps the time-out, makes a fresh progress filler and asks the SDK for the country.
    void BeginDetection(float timeoutSeconds);
    // Ends when country and language are settled. `progress` may be empty.
    platform::Task<> WaitDetectionEndAsync(std::function<void(float)> progress);

    void SetUserSelectedLanguage(const std::string& lang);
    // The language finally applied; its source stays as it is.
    void UpdateLanguage(const std::string& lang);
    void ResetToSystemLanguage();
    void ForceLang(const std::string& lang) { SetUserSelectedLanguage(lang); }
    bool IsLangForced() const { return _langSource == LanguageSource::UserSelected; }

private:
    // Shared with the SDK's callback, which may come after the detection, or never.
    struct Lookup {
        std::optional<std::string> code;       // as received
        bool gaveUp = false;                   // the detection went on without it
        platform::Preferences* prefs = nullptr;  // cleared when the manager goes
    };

    // The stored country, when there is a usable one.
    std::optional<std::string> StoredCountry() const;
    // The SDK's answer, lower case, or nothing when it counts as no answer.
    static std::optional<std::string> UsableCountry(const std::string& code);
    void ChooseLanguage();
    void StoreLanguage();

    IGeoCodeSource& _geoCodes;
    platform::Preferences& _prefs;
    platform::DeviceLocaleInfo _device;
    platform::NumberCulture _culture;

    std::string _lang;
    std::string _country;
    LanguageSource _langSource = LanguageSource::System;

    float _timeoutSeconds = 0;
    std::unique_ptr<ProgressFiller> _filler;
    platform::Task<> _fill;
    std::shared_ptr<Lookup> _lookup;
};

}  // namespace tapcast::modules
