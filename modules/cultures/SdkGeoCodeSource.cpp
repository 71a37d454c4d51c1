/*
 * Hands each geo code request on to QLPAnalytics.
 */
#include "modules/cultures/SdkGeoCodeSource.h"

#include <string>
#include <utility>

#include "modules/sdk/QLPAnalytics.h"

namespace tapcast::modules {

SdkGeoCodeSource& SdkGeoCodeSource::Instance() {
    static SdkGeoCodeSource source;
    return source;
}

void SdkGeoCodeSource::GetGeoCodeWhenReady(GeoCodeCallback onCode) {
    // The lambda owns the callback, so it can still be called after this method returns.
    QLPAnalytics::GetGeoCodeWhenReady([onCode = std::move(onCode)](const std::string& code) { onCode(code); });
}

}  // namespace tapcast::modules
