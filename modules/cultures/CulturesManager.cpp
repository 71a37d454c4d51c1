/*
 * Settles the player's country and text language at start-up and keeps both in preferences.
 * BeginDetection asks the geo code source, and WaitDetectionEndAsync then takes the stored
 * country, the answer or the device's region, and chooses the language last. The callback and the
 * waiting task meet only in a shared Lookup: before the time-out the task stores the answer, after
 * it the callback does.
 */
#include "modules/cultures/CulturesManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "modules/cultures/SdkGeoCodeSource.h"
#include "modules/logger/ModulesLogger.h"
#include "platform/frame/FrameHost.h"
#include "platform/tasks/Waits.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {

constexpr ELogTag TAG = ELogTag::Cultures;

// Changes A to Z only, whatever the process locale; other UTF-8 bytes pass unchanged.
std::string ToLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

void StoreCountry(platform::Preferences& prefs, const std::string& country) {
    prefs.SetString(CulturesManager::PP_COUNTRY_KEY, country);
}

}  // namespace

CulturesManager::CulturesManager() : CulturesManager(SdkGeoCodeSource::Instance()) {}

CulturesManager::CulturesManager(IGeoCodeSource& geoCodes, platform::Preferences& prefs, platform::DeviceLocaleInfo device)
    : _geoCodes(geoCodes), _prefs(prefs), _device(std::move(device)) {
    // Number texts are written by platform/text with these rules on every thread; the
    // process locale is left alone, so it can never put a comma into a stored number.
    _culture = platform::NumberCulture::Invariant();
    _culture.percentPositivePattern = 1;
    _culture.percentNegativePattern = 1;
}

CulturesManager::~CulturesManager() {
    // A callback still pending keeps the Lookup alive through its own shared_ptr. The null tells
    // it that the preferences may no longer be used.
    if (_lookup) _lookup->prefs = nullptr;
}

void CulturesManager::BeginDetection(float timeoutSeconds) {
    _timeoutSeconds = timeoutSeconds;
    // The old fill task is dropped before the filler it was started on is replaced.
    _fill = {};
    _filler = std::make_unique<ProgressFiller>();
    // Detaches an earlier detection, so its late answer can no longer store a country.
    if (_lookup) _lookup->prefs = nullptr;
    _lookup = std::make_shared<Lookup>();
    // Set before the request, so the lookup is complete even if the answer arrives within the
    // call.
    _lookup->prefs = &_prefs;
    _geoCodes.GetGeoCodeWhenReady([lookup = _lookup](std::string_view code) {
        if (lookup->code) return;  // the first answer counts
        lookup->code.emplace(code);
        // While the detection still waits, recording the code is enough, as the waiting task reads
        // it. If a stored country made the wait unnecessary, gaveUp stays false and the answer is
        // not stored.
        if (!lookup->gaveUp || lookup->prefs == nullptr) return;
        if (const auto country = UsableCountry(*lookup->code)) {
            StoreCountry(*lookup->prefs, *country);
            ModulesLogger::Verbose(TAG, "Country from service came late, stored for the next start: " + *country);
        }
    });
}

std::optional<std::string> CulturesManager::UsableCountry(const std::string& code) {
    // Only the exact text "NONE" is refused; "US" comes back as "us".
    if (code.empty() || code == "NONE") return std::nullopt;
    return ToLowerAscii(code);
}

std::optional<std::string> CulturesManager::StoredCountry() const {
    if (!_prefs.HasKey(PP_COUNTRY_KEY)) return std::nullopt;
    std::string stored = _prefs.GetString(PP_COUNTRY_KEY);
    // Only a usable answer is ever stored; an empty one is read as none.
    if (stored.empty()) return std::nullopt;
    return stored;
}

platform::Task<> CulturesManager::WaitDetectionEndAsync(std::function<void(float)> progress) {
    if (!_lookup || !_filler) throw std::logic_error("CulturesManager: BeginDetection must come before WaitDetectionEndAsync");
    // An own reference keeps this wait on its lookup even if BeginDetection replaces the member
    // meanwhile.
    const std::shared_ptr<Lookup> lookup = _lookup;

    if (progress) {
        _fill = _filler->StartFillCbProgressAsync(std::move(progress), _timeoutSeconds);
        _fill.Start();
    }

    if (auto stored = StoredCountry()) {
        _country = std::move(*stored);
        ModulesLogger::Verbose(TAG, "Get country from player prefs");
    } else {
        // Bounded by the time-out the splash shows, in unscaled frame time, so a zero time
        // scale cannot hold the start-up.
        const double start = platform::FrameHost::Require().UnscaledTime();
        const double bound = _timeoutSeconds;
        co_await platform::WaitUntil([&lookup, start, bound] {
            // With a bound of 5 and a start at 2.0, the wait ends at the first check at 7.0 or
            // later. A bound of zero ends it at the first check.
            return lookup->code.has_value() || platform::FrameHost::Require().UnscaledTime() - start >= bound;
        });
        // The code is tested before the time-out, so an answer seen together with the deadline
        // still counts.
        if (lookup->code) {
            if (auto country = UsableCountry(*lookup->code)) {
                _country = std::move(*country);
                StoreCountry(_prefs, _country);
            } else {
                ModulesLogger::Warning(TAG, "Retrieved country info from service is null, use system instead");
                _country = _device.region;
            }
        } else {
            // From here on, storing the answer is up to the callback.
            lookup->gaveUp = true;
            ModulesLogger::Warning(TAG, "Country info from service did not come in " + platform::Numbers::ToString(bound) +
                                            " s, use system instead");
            _country = _device.region;
        }
    }

    ChooseLanguage();
    ModulesLogger::Info(TAG, fmt::format("Country: {0}, Lang: {1}, Source: {2}", _country, _lang, plix::EnumToString(_langSource)));
    if (_filler) _filler->Stop();
}

void CulturesManager::ChooseLanguage() {
    const std::int32_t storedSource = _prefs.GetInt(PP_LANG_SOURCE_KEY, static_cast<std::int32_t>(LanguageSource::System));
    // The stored number is not range-checked. A value that is not UserSelected ends in the system
    // branch below, which writes a valid source back.
    _langSource = static_cast<LanguageSource>(storedSource);
    const bool hasStoredLang = _prefs.HasKey(PP_CURRENT_LANG_KEY);
    const std::string storedLang = hasStoredLang ? _prefs.GetString(PP_CURRENT_LANG_KEY) : std::string();

    if (_langSource == LanguageSource::UserSelected && !storedLang.empty()) {
        _lang = storedLang;
        ModulesLogger::Info(TAG, "Using user-selected language: " + _lang);
        return;
    }
    // Under the system source the stored language serves only this comparison: stored "en" on a
    // device now set to "de" is logged, and "de" is used.
    if (_langSource == LanguageSource::System && !storedLang.empty() && storedLang != _device.language) {
        ModulesLogger::Info(TAG, "System language changed from " + storedLang + " to " + _device.language);
    }
    _lang = _device.language;
    _langSource = LanguageSource::System;
    StoreLanguage();
    ModulesLogger::Info(TAG, "Using system language: " + _lang);
}

void CulturesManager::StoreLanguage() {
    // Language and source are written as a pair because ChooseLanguage trusts the stored language
    // only when the source says UserSelected.
    _prefs.SetString(PP_CURRENT_LANG_KEY, _lang);
    _prefs.SetInt(PP_LANG_SOURCE_KEY, static_cast<std::int32_t>(_langSource));
}

void CulturesManager::SetUserSelectedLanguage(const std::string& lang) {
    _lang = lang;
    _langSource = LanguageSource::UserSelected;
    StoreLanguage();
    ModulesLogger::Info(TAG, "User selected language: " + lang);
}

void CulturesManager::UpdateLanguage(const std::string& lang) {
    _lang = lang;
    // Leaves the source key alone. Under UserSelected the new language survives a restart; under
    // System the next ChooseLanguage replaces it with the device's.
    _prefs.SetString(PP_CURRENT_LANG_KEY, _lang);
    ModulesLogger::Info(TAG, fmt::format("Updated language to: {0} (source: {1})", _lang, plix::EnumToString(_langSource)));
}

void CulturesManager::ResetToSystemLanguage() {
    _lang = _device.language;
    // Changing the source is what ends a forced language, as IsLangForced looks at nothing else.
    _langSource = LanguageSource::System;
    StoreLanguage();
    ModulesLogger::Info(TAG, "Reset to system language: " + _lang);
}

}  // namespace tapcast::modules
