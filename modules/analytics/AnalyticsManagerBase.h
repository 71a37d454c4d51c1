#pragma once
// The in-house analytics module: the base of the game's analytics manager, which names and
// fills every game event and sends it through LogEvent here. The base owns the link to the
// SDK's analytics, attribution and mission events, and has a few events of its own: payments,
// warnings and errors.
//
// Constructing it runs the install check once per installation and the version check once per
// app version (stored preferences "zemtar_analytics_has_cache" and
// "zemtar_analytics_game_version"), sending the install and update user properties. Dates are
// UTC in the invariant form "yyyy-MM-ddTHH:mm:ssZ", whatever the device's culture.
//
//   class AnalyticsManager : public AnalyticsManagerBase { ... };   // gives "warn" and "err"
//   _params.clear(); _params.emplace_back("lvl", 3); LogEvent("stuff_purchased", _params);
//
// Main thread only. `_params` and `_properties` are shared by every call, so an event's
// parameters are valid only until the next event method runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/analytics/AnalyticsManagerConfig.h"
#include "modules/payments/PurchaseResult.h"
#include "modules/sdk/QLPTypes.h"
#include "platform/device/AppPackage.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Clock.h"

namespace tapcast::modules {

class AnalyticsManagerBase {
public:
    static constexpr std::string_view PP_HAS_CACHE = "zemtar_analytics_has_cache";
    static constexpr std::string_view PP_GAME_VERSION = "zemtar_analytics_game_version";
    static constexpr std::size_t SHORT_MESSAGE_LENGTH = 100;

    AnalyticsManagerBase(const AnalyticsManagerBase&) = delete;
    AnalyticsManagerBase& operator=(const AnalyticsManagerBase&) = delete;
    virtual ~AnalyticsManagerBase() = default;

    virtual std::string EventNameWarning() const = 0;
    virtual std::string EventNameError() const = 0;

    void Init(const AnalyticsManagerConfig& config);

    // One user property, sent alone. A bool is "True" or "False"; numbers are locale-free.
    void SetCustomProperty(std::string_view name, std::string_view value);
    void SetCustomProperty(std::string_view name, const char* value) { SetCustomProperty(name, std::string_view(value)); }
    void SetCustomProperty(std::string_view name, const std::string& value) { SetCustomProperty(name, std::string_view(value)); }
    void SetCustomProperty(std::string_view name, std::int32_t value);
    void SetCustomProperty(std::string_view name, float value);
    void SetCustomProperty(std::string_view name, bool value);
    void SetUserProperties(const QLPUserProperties& properties);

    // The SDK refuses "ad_impression" itself, with its own warning.
    void LogEvent(std::string_view eventName, const QLPParams& parameters = {});
    // "tag", "msg2" and "msg2_short" (the first SHORT_MESSAGE_LENGTH characters of msg).
    void LogWarning(std::string_view tag, std::string_view msg);
    void LogError(std::string_view tag, std::string_view msg);
    // The store's answer as analytics counts it: "payment_verified" and "inapp_purchase", or
    // "payment_unverified" when the price could not be read. The names are the analytics
    // side's; no receipt is checked here. `area` goes out exactly as passed.
    void LogPayment(const PurchaseResult& result, std::int32_t area);
    void LogMissionStarted(std::int32_t id, const QLPParams& additionalParameters = {});
    void LogMissionComplete(const QLPParams& additionalParameters = {});
    void LogAdjustEvent(std::string_view eventToken, const QLPParams& eventParameters = {});
    // Puts "step" into the shared parameters; no onboarding event is sent.
    void LogOnBoarding(std::int32_t step, bool isLast);

    // The installed app's version text, as the install and update properties carry it.
    const std::string& AppVersion() const { return _package.VersionName(); }

    // Whether the app was never updated since it was installed. A failure to read the
    // package is logged and counts as not a first install.
    bool IsFirstInstall();

    // "yyyy-MM-ddTHH:mm:ssZ" in UTC.
    static std::string FormatDate(platform::UtcTime time);

protected:
    explicit AnalyticsManagerBase(platform::Preferences& prefs = platform::Preferences::Instance(),
                                  platform::AppPackage& package = platform::AppPackage::Instance());

    QLPParams _params;
    QLPUserProperties _properties;

private:
    void CheckInstallAndUpdate();
    void LogMessage(std::string_view eventName, std::string_view tag, std::string_view msg);

    platform::Preferences& _prefs;
    platform::AppPackage& _package;
};

}  // namespace tapcast::modules
