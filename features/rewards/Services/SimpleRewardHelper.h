#pragma once
// Helpers over rewards for the screens that list a prize's parts. So far the search of a
// reward tree, which the purchase offers use to replace a reward inside a configured
// combined reward.

#include "game/shell/models/ERewardType.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::shell {
class RewardCombined;
}

namespace tapcast::features {

class SimpleRewardHelper {
public:
    SimpleRewardHelper() = delete;

    // Depth first, in list order: the first reward of `rewardType` in the tree of `reward`
    // (the reward itself included), the configured combined reward that holds it and its
    // index there. A match at the top has no parent and index -1. Only configured combined
    // rewards are entered; a combined reward is itself a match when `rewardType` is
    // Combined. False, with no reward, no parent and index -1, when nothing matches.
    static bool FindRewardOfType(shell::RewardBase* reward, shell::ERewardType rewardType, shell::RewardBase*& foundReward,
                                 shell::RewardCombined*& parent, int& indexInParent);
};

}  // namespace tapcast::features
