#include "modules/sdk/QLPAnalytics.h"

#include "modules/logger/ModulesLogger.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

void QLPAnalytics::LogEvent(std::string_view name, const QLPParams& params, bool timed, bool internal) {
    // The comparison is exact and case-sensitive, and it comes before any parameter is turned into
    // JSON.
    if (name == AD_IMPRESSION) {
        ModulesLogger::Warning(ELogTag::Analytics, "QLPAnalytics: LogEvent -> \"ad_impression\" is reported by the SDK itself, event refused");
        return;
    }
    platform::SdkStandIn::Current().LogEvent(name, platform::SdkParamsToJson(params), platform::SdkStandIn::FIREBASE_TARGET,
                                             timed, internal, platform::SdkParamTypesToJson(params));
}

void QLPAnalytics::SetUserProperties(const QLPUserProperties& properties) {
    platform::SdkStandIn::Current().SetUserProperties(properties);
}

void QLPAnalytics::GetGeoCodeWhenReady(std::function<void(const std::string&)> callback) {
    platform::SdkStandIn::Current().RequestGeoCode(std::move(callback));
}

std::string QLPAnalytics::GetStringValue(std::string_view key) {
    // A key without a value and a key whose value is empty text look the same to the caller.
    return platform::SdkStandIn::Current().GetRemoteValue(key).value_or(std::string());
}

plix::PlixEvent<bool>& QLPAnalytics::OnRemoteFetchCompletedEvent() { return SdkFacades::Get().RemoteFetchCompleted; }

}  // namespace tapcast::modules
