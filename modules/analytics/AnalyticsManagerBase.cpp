/*
 * Reports installs, updates, payments, warnings, errors and missions to the SDK's analytics.
 * Construction compares stored preferences with the installed package and sends the differences as
 * user properties, before the derived manager's own constructor body runs. Events with fixed
 * fields fill the shared _params and leave through LogEvent, and single properties pass through
 * the shared _properties. Mission and attribution events go straight to the SDK classes and touch
 * neither. Since both containers are reused, each filling starts with clear().
 */
#include "modules/analytics/AnalyticsManagerBase.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "modules/logger/ModulesLogger.h"
#include "modules/sdk/QLPAdjust.h"
#include "modules/sdk/QLPAnalytics.h"
#include "modules/sdk/QLPGameProgression.h"
#include "platform/device/AndroidDevice.h"
#include "platform/text/Numbers.h"
#include "platform/time/CivilTime.h"

namespace tapcast::modules {

namespace {

constexpr std::string_view PRICE_IS_NULL = "Price is null";

// The first `count` characters, counted as UTF-16 units the way the analytics side counts
// them, never splitting a UTF-8 sequence.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // `units` is what the limit counts and `i` is the byte position. Both move one whole character
    // at a time. Take a 1-byte letter, a 2-byte letter and a 4-byte emoji with count 3: units go
    // 1, 2, then 2 + 2 exceeds 3, so the loop stops at i = 3, before the emoji.
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length: 0xC3 starts two bytes, 0xE2 three, 0xF0 four. A
        // stray continuation byte (0x80 to 0xBF) counts as length 1, so malformed text still moves
        // the loop forward.
        std::size_t length = 1;
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // A character of four UTF-8 bytes lies above U+FFFF and takes a surrogate pair in UTF-16.
        const std::size_t needed = length == 4 ? 2 : 1;
        if (units + needed > count) break;
        units += needed;
        // A sequence cut off at the end of the text would carry `i` past it, hence the clamp.
        i = std::min(text.size(), i + length);
    }
    return text.substr(0, i);
}

platform::UtcTime FromMilliseconds(std::int64_t milliseconds) {
    return platform::UtcTime(std::chrono::duration_cast<platform::UtcTime::duration>(std::chrono::milliseconds(milliseconds)));
}

}  // namespace

AnalyticsManagerBase::AnalyticsManagerBase(platform::Preferences& prefs, platform::AppPackage& package)
    : _prefs(prefs), _package(package) {
    // The derived class does not exist yet at this point, so nothing reached from here may call
    // the pure virtual EventNameWarning or EventNameError. That rules out LogWarning and LogError;
    // failures go to ModulesLogger instead.
    CheckInstallAndUpdate();
}

void AnalyticsManagerBase::Init(const AnalyticsManagerConfig& config) { (void)config; }

std::string AnalyticsManagerBase::FormatDate(platform::UtcTime time) {
    const platform::CivilTime t = platform::ToCivil(time);
    // The zero padding keeps the width fixed (month 3 becomes "03"), so for four-digit years the
    // texts sort in time order.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void AnalyticsManagerBase::CheckInstallAndUpdate() {
    const std::string now = FormatDate(platform::Clock::UtcNow());
    const std::string version = _package.VersionName();

    if (!_prefs.HasKey(PP_HAS_CACHE)) {
        const bool first = IsFirstInstall();
        // Set for either answer, so this block is skipped on later runs for as long as the key
        // stays stored.
        _prefs.SetInt(PP_HAS_CACHE, 1);
        if (first) {
            ModulesLogger::Verbose(ELogTag::Analytics, "first install");
            // Storing the version here, together with the early return, keeps the next run of the
            // same version from being reported as an update.
            _prefs.SetString(PP_GAME_VERSION, version);
            SetCustomProperty("first_install_date", now);
            SetCustomProperty("last_install_date", now);
            SetCustomProperty("first_game_version", version);
            SetCustomProperty("current_game_version", version);
            SetCustomProperty("last_update_date", now);
            return;
        }
        ModulesLogger::Verbose(ELogTag::Analytics, "not first install");
        // The key can be missing although the package was updated before, for example after the
        // app's data was cleared. Only the last install date is sent then, so the first-install
        // properties are not overwritten. Control goes on to the version check, which also counts
        // a missing stored version as a change.
        SetCustomProperty("last_install_date", now);
    }

    // Any difference counts, not just a higher version: stored "1.3" with "1.2" installed is
    // reported as an update too.
    if (_prefs.HasKey(PP_GAME_VERSION) && _prefs.GetString(PP_GAME_VERSION) == version) return;
    ModulesLogger::Verbose(ELogTag::Analytics, "update game version");
    _prefs.SetString(PP_GAME_VERSION, version);
    SetCustomProperty("current_game_version", version);
    SetCustomProperty("last_update_date", now);
}

bool AnalyticsManagerBase::IsFirstInstall() {
    try {
        platform::AndroidDevice& device = platform::AndroidDevice::Instance();
        // Released in reverse order of taking, also when a later step throws.
        const auto player = device.Acquire("player activity class");
        const auto activity = device.Acquire("currentActivity");
        const auto packageName = device.Acquire("getPackageName");
        const auto packageManager = device.Acquire("getPackageManager");
        const auto packageInfo = device.Acquire("getPackageInfo");
        const platform::AppPackageInfo info = _package.Info();
        // Checked first so that the two dates are not formatted when verbose logging is off.
        if (ModulesLogger::IsOn(ELogLevel::Verbose)) {
            ModulesLogger::Verbose(ELogTag::Analytics, "installed: " + FormatDate(FromMilliseconds(info.firstInstallTime)));
            ModulesLogger::Verbose(ELogTag::Analytics, "updated: " + FormatDate(FromMilliseconds(info.lastUpdateTime)));
        }
        // The two moments are compared as raw milliseconds. They are equal until an update moves
        // lastUpdateTime.
        return info.firstInstallTime == info.lastUpdateTime;
    } catch (const std::exception& e) {
        // Start-up goes on: without the package's moments the run is not a first install.
        ModulesLogger::Error(ELogTag::Analytics, fmt::format("IsFirstInstall: {}; taken as not first install", e.what()));
        return false;
    }
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, std::string_view value) {
    // `name` and `value` must not view text held in _properties, because clear() destroys it
    // before the new strings are built.
    _properties.clear();
    _properties.emplace_back(std::string(name), std::string(value));
    QLPAnalytics::SetUserProperties(_properties);
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, std::int32_t value) {
    SetCustomProperty(name, platform::Numbers::ToString(value));
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, float value) {
    SetCustomProperty(name, platform::Numbers::ToString(value));
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, bool value) {
    SetCustomProperty(name, std::string_view(value ? "True" : "False"));
}

void AnalyticsManagerBase::SetUserProperties(const QLPUserProperties& properties) {
    QLPAnalytics::SetUserProperties(properties);
}

void AnalyticsManagerBase::LogEvent(std::string_view eventName, const QLPParams& parameters) {
    QLPAnalytics::LogEvent(eventName, parameters, false, false);
}

void AnalyticsManagerBase::LogMessage(std::string_view eventName, std::string_view tag, std::string_view msg) {
    _params.clear();
    _params.emplace_back("tag", tag);
    _params.emplace_back("msg2", msg);
    // Sent beside the full text; a message within the limit appears the same in both fields.
    _params.emplace_back("msg2_short", FirstCharacters(msg, SHORT_MESSAGE_LENGTH));
    LogEvent(eventName, _params);
}

void AnalyticsManagerBase::LogWarning(std::string_view tag, std::string_view msg) { LogMessage(EventNameWarning(), tag, msg); }

void AnalyticsManagerBase::LogError(std::string_view tag, std::string_view msg) { LogMessage(EventNameError(), tag, msg); }

void AnalyticsManagerBase::LogPayment(const PurchaseResult& result, std::int32_t area) {
    _params.clear();
    // Without a price there is no revenue to report, so the purchase events below are skipped.
    if (result.IsPriceGetError) {
        _params.emplace_back("product", result.ProductId);
        _params.emplace_back("issue", PRICE_IS_NULL);
        LogEvent("payment_unverified", _params);
        return;
    }
    _params.emplace_back("product_id", result.ProductId);
    _params.emplace_back("localized_price", result.LocalizedPrice);
    _params.emplace_back("currency_iso", result.LocalizedCurrencyISO);
    LogEvent("payment_verified", _params);

    // Emptied between the two events, otherwise "inapp_purchase" would also carry the price and
    // currency fields of "payment_verified".
    _params.clear();
    _params.emplace_back("product_id", result.ProductId);
    _params.emplace_back("revenue", result.LocalizedPrice);
    _params.emplace_back("area", area);
    LogEvent("inapp_purchase", _params);
}

void AnalyticsManagerBase::LogMissionStarted(std::int32_t id, const QLPParams& additionalParameters) {
    QLPGameProgression::FirebaseEvents::MissionStarted(id, additionalParameters);
}

void AnalyticsManagerBase::LogMissionComplete(const QLPParams& additionalParameters) {
    QLPGameProgression::FirebaseEvents::MissionComplete(additionalParameters);
}

void AnalyticsManagerBase::LogAdjustEvent(std::string_view eventToken, const QLPParams& eventParameters) {
    QLPAdjust::LogEvent(eventToken, eventParameters);
}

void AnalyticsManagerBase::LogOnBoarding(std::int32_t step, bool isLast) {
    (void)isLast;
    _params.clear();
    _params.emplace_back("step", step);
}

}  // namespace tapcast::modules
