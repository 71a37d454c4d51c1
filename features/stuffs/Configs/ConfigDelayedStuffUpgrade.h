#pragma once
// The postponement settings of one equipment item: how long its tier upgrade waits and how
// much one rewarded video (or ticket) takes off, by area and by global tier.

#include <chrono>
#include <vector>

namespace tapcast::features {

class ConfigDelayedStuffUpgrade {
public:
    enum class DelayCalculateResult { Success = 0, InvalidAreaIndex = 1, InvalidLevel = 2 };

    float RVDecreaseDurationBase = 10;               // seconds one video takes off, before factors
    std::vector<float> RVViewDurationDecreaseAmountK;  // per global tier
    float TierUpgradeDurationBase = 0;               // seconds, before factors
    std::vector<float> TierUpgradeDurationLevelK;    // per global tier; the last serves beyond
    std::vector<float> TierUpgradeDurationAreaK;     // per area; both durations

    // `duration` is zero unless the result is Success. `level` is the item's global tier.
    DelayCalculateResult CalculateTierUpgradeDuration(int areaIndex, int level, std::chrono::milliseconds& duration) const;
    DelayCalculateResult CalculateRVDecreaseDuration(int areaIndex, int level, std::chrono::milliseconds& duration) const;

private:
    DelayCalculateResult Calculate(int areaIndex, int level, float base, const std::vector<float>& levelK,
                                   std::chrono::milliseconds& duration) const;
};

}  // namespace tapcast::features
