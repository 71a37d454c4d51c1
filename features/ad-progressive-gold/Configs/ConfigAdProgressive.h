#pragma once
// The progressive gold offer's configuration: the chain's cooldown and, for each area, the
// gold rewards of a chain in the order they are paid. Read as the member "AdProgressive" of
// ConfigAdOffers.json.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/shell/models/ConfigReward.h"

namespace tapcast::shell {
class ConfigJsonReader;
}

namespace tapcast::features {

class RewardAssets;

class ConfigAdProgressive {
public:
    // The screen's reward cells: a chain holds at most this many rewards.
    static constexpr std::size_t kRewardCellsCount = 5;

    class RewardsData {
    public:
        std::vector<std::shared_ptr<shell::ConfigReward>> _rewards;
        const std::vector<std::shared_ptr<shell::ConfigReward>>& Rewards() const { return _rewards; }
    };

    int Duration = 0;  // seconds of a chain's cooldown
    std::vector<RewardsData> _areaRewards;
    const std::vector<RewardsData>& AreaRewards() const { return _areaRewards; }
    // The chain of an area; areas past the table use its last entry.
    const RewardsData& RewardsOf(int area) const;

    // Throws std::runtime_error naming the file and the field: a cooldown not positive, a
    // table without one entry per area, an empty chain or one longer than the screen's
    // cells, and a reward that is not a gold kind.
    static std::shared_ptr<ConfigAdProgressive> FromJson(const shell::ConfigJsonReader& r, int areasCount,
                                                         RewardAssets* rewardAssets);
};

}  // namespace tapcast::features
