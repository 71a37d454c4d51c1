/*
 * Keeps a running count in preferences, with no cached copy, and maps exact counts to event names.
 */
#include "modules/ads/AdImpressionCount.h"

#include <limits>

namespace tapcast::modules {

std::int32_t AdImpressionCount::Count() const { return prefs_.GetInt(PP_AD_IMPRESSION_COUNT, 0); }

std::int32_t AdImpressionCount::Increment() {
    const std::int32_t now = Count();
    // Adding one to the largest int would be signed overflow, which is undefined, so the count
    // stays there.
    const std::int32_t next = now == std::numeric_limits<std::int32_t>::max() ? now : now + 1;
    prefs_.SetInt(PP_AD_IMPRESSION_COUNT, next);
    return next;
}

std::optional<std::string_view> AdImpressionCount::MilestoneEventName(std::int32_t count) {
    // Matches exact values, so 11 gives nullopt just as 9 does.
    switch (count) {
        case 1: return "first_ad_impression";
        case 10: return "ad_impression_count10";
        case 20: return "ad_impression_count20";
        default: return std::nullopt;
    }
}

}  // namespace tapcast::modules
