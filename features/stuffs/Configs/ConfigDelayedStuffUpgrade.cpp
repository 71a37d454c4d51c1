/*
 * Works out how long a tier upgrade waits and how much a video takes off, both with one formula:
 * area factor times base times tier factor, in seconds, then rounded to milliseconds. The two
 * public methods differ only in the base and tier table they pass.
 */
#include "features/stuffs/Configs/ConfigDelayedStuffUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tapcast::features {

using Result = ConfigDelayedStuffUpgrade::DelayCalculateResult;

Result ConfigDelayedStuffUpgrade::CalculateTierUpgradeDuration(int areaIndex, int level,
                                                               std::chrono::milliseconds& duration) const {
    return Calculate(areaIndex, level, TierUpgradeDurationBase, TierUpgradeDurationLevelK, duration);
}

Result ConfigDelayedStuffUpgrade::CalculateRVDecreaseDuration(int areaIndex, int level,
                                                              std::chrono::milliseconds& duration) const {
    return Calculate(areaIndex, level, RVDecreaseDurationBase, RVViewDurationDecreaseAmountK, duration);
}

Result ConfigDelayedStuffUpgrade::Calculate(int areaIndex, int level, float base, const std::vector<float>& levelK,
                                            std::chrono::milliseconds& duration) const {
    // Cleared first, so the early returns below all leave zero.
    duration = std::chrono::milliseconds::zero();
    if (areaIndex < 0 || static_cast<std::size_t>(areaIndex) >= TierUpgradeDurationAreaK.size())
        return Result::InvalidAreaIndex;
    // An empty tier table has no factor to fall back on; it is treated like a bad level.
    if (level < 0 || levelK.empty()) return Result::InvalidLevel;
    // Levels past the table use its last entry: with 3 entries, level 7 reads index 2. The empty
    // check above keeps size() - 1 from wrapping around.
    const std::size_t tier = std::min(static_cast<std::size_t>(level), levelK.size() - 1);
    // For example, 1.5 * 10 * 2 gives 30 seconds, stored as 30000 ms.
    const float secs = TierUpgradeDurationAreaK[static_cast<std::size_t>(areaIndex)] * base * levelK[tier];
    if (!(secs > 0)) return Result::Success;  // negative or not a number: no wait
    duration = std::chrono::milliseconds(std::llround(static_cast<double>(secs) * 1000.0));
    return Result::Success;
}

}  // namespace tapcast::features
