#pragma once
// The publisher SDK's analytics and remote configuration. Main thread; callbacks come on it.

#include <functional>
#include <string>
#include <string_view>

#include "framework/events/PlixEvent.h"
#include "modules/sdk/QLPTypes.h"

namespace tapcast::modules {

class QLPAnalytics {
public:
    // The event name the SDK reports itself; the game's own events may not use it.
    static constexpr std::string_view AD_IMPRESSION = "ad_impression";

    // One event to the Firebase target, the parameters as JSON text ("{}" for none). The game
    // passes timed and internal false. "ad_impression" is refused with a warning.
    static void LogEvent(std::string_view name, const QLPParams& params = {}, bool timed = false, bool internal = false);
    static void SetUserProperties(const QLPUserProperties& properties);
    // The player's country code, once, later: possibly empty or "NONE". No time-out.
    static void GetGeoCodeWhenReady(std::function<void(const std::string&)> callback);
    // The key's remote configuration value as text; empty when it has none.
    static std::string GetStringValue(std::string_view key);
    // The remote configuration fetch has ended (the flag: whether it succeeded).
    static plix::PlixEvent<bool>& OnRemoteFetchCompletedEvent();
};

}  // namespace tapcast::modules
