#pragma once
// The publisher SDK's interstitial and rewarded ads, as static facades over the current ad
// network (platform/ads). Called on the main thread; callbacks come on the main thread except
// the revenue-paid events, which come from the SDK's own thread. With no ad network there is
// nothing to show: subscriptions are refused (id 0) and shows fail at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "modules/ads/QLPILRDData.h"

namespace tapcast::modules {

using QLPRevenuePaidHandler = std::function<void(const std::optional<QLPILRDData>&)>;
using QLPAdRevenueReceivedHandler = std::function<void(double)>;

class QLPInterstitials {
public:
    using ContinueHandler = std::function<void(const std::optional<QLPILRDData>&)>;

    // Refused (id 0, with an error line) once the SDK is set up.
    static std::uint64_t AddOnRevenuePaidEvent(QLPRevenuePaidHandler handler);
    static bool RemoveOnRevenuePaidEvent(std::uint64_t id);
    // The expected revenue of the interstitial that has just loaded.
    static std::uint64_t AddOnAdRevenueReceivedCallback(QLPAdRevenueReceivedHandler handler);
    static bool RemoveOnAdRevenueReceivedCallback(std::uint64_t id);
    // True when the ad started; onContinue runs when it closes (data may be empty). When it
    // cannot start, onContinue runs with no data before this returns false.
    static bool ShowWithILRD(std::string_view location, ContinueHandler onContinue);
    static bool IsReady();
};

class QLPRewardedAds {
public:
    using ResultHandler = std::function<void(bool shouldReward, const std::optional<QLPILRDData>&)>;

    static std::uint64_t AddOnRevenuePaidEvent(QLPRevenuePaidHandler handler);
    static bool RemoveOnRevenuePaidEvent(std::uint64_t id);
    static std::uint64_t AddOnAdRevenueReceivedCallback(QLPAdRevenueReceivedHandler handler);
    static bool RemoveOnAdRevenueReceivedCallback(std::uint64_t id);
    // True when the ad started; onResult runs when it closes. When it cannot start, onResult
    // runs with (false, no data) before this returns false.
    static bool ShowWithILRD(std::string_view location, ResultHandler onResult);
    static bool IsReady();
};

}  // namespace tapcast::modules
