#pragma once
// Build settings of the ads module.

#include <string>

namespace tapcast::modules {

struct AdsManagerSettings {
    // The fixed ad unit ids of the two formats: 16 lower-case hexadecimal digits.
    std::string InterstitialAdUnitId = "5b71c0d2e4f8a613";
    std::string RewardedAdUnitId = "a4e06b1f35c7d2e9";
    // How long a rewarded request with only the rewarded video loaded waits for an
    // interstitial's revenue before it shows the rewarded video (unscaled frame time, >= 0).
    double InterstitialRevenueWaitSeconds = 3.0;
};

}  // namespace tapcast::modules
