#pragma once
// The multi-reward video offer's configuration: the sets of rewards it draws from, its two
// countdowns, the area it starts in, the paid refresh's price factor and the subscriber
// rewards' factor by area. Read as the member "AdMultiRv" of ConfigAdOffers.json.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/shell/models/ConfigReward.h"

namespace tapcast::shell {
class ConfigJsonReader;
}

namespace tapcast::features {

class RewardAssets;

class ConfigAdMultiRv {
public:
    // The screen's reward views: a set holds at most this many rewards.
    static constexpr std::size_t kRewardViewsCount = 5;

    class RewardsSet {
    public:
        std::vector<std::shared_ptr<shell::ConfigReward>> _rewards;
        const std::vector<std::shared_ptr<shell::ConfigReward>>& Rewards() const { return _rewards; }
    };

    int RefreshCooldown = 0;  // seconds of a new set's refresh countdown
    int AdCooldown = 0;       // seconds between two unlocks
    int UnlockArea = 0;       // the offer starts from this area index on
    float RefreshCostMultiplier = 0;  // the paid refresh's price in gold reward bases
    std::vector<RewardsSet> _rewardsSets;
    std::vector<float> _rewardSubsMultByArea;

    const std::vector<RewardsSet>& RewardsSets() const { return _rewardsSets; }
    // The subscriber rewards' factor of an area; areas past the table use its last entry.
    float GetRewardSubsMult(int area) const;

    // Throws std::runtime_error naming the file and the field: no set, an empty set or one
    // longer than the screen's views, a set reward whose amount cannot be shown before it is
    // unlocked (a combined or an ad supply reward), a countdown not positive, and a factor
    // table without one entry per area.
    static std::shared_ptr<ConfigAdMultiRv> FromJson(const shell::ConfigJsonReader& r, int areasCount,
                                                     RewardAssets* rewardAssets);
};

}  // namespace tapcast::features
