#pragma once
// The stored count of paid ad impressions, "PP_AD_IMPRESSION_COUNT" (int, default 0), and the
// milestone events its paid-impression analytics sends at the 1st, 10th and 20th impression.
// It writes preferences, so it runs on the main thread (the ads manager raises EvPaid there).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/prefs/Preferences.h"

namespace tapcast::modules {

class AdImpressionCount {
public:
    static constexpr std::string_view PP_AD_IMPRESSION_COUNT = "PP_AD_IMPRESSION_COUNT";

    explicit AdImpressionCount(platform::Preferences& prefs) : prefs_(prefs) {}
    AdImpressionCount() : AdImpressionCount(platform::Preferences::Instance()) {}

    std::int32_t Count() const;
    // Adds one and stores it; returns the new count (it stops at the largest int).
    std::int32_t Increment();

    // "first_ad_impression" at 1, "ad_impression_count10" at 10, "ad_impression_count20" at 20.
    static std::optional<std::string_view> MilestoneEventName(std::int32_t count);

private:
    platform::Preferences& prefs_;
};

}  // namespace tapcast::modules
