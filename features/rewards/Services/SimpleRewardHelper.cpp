#include "features/rewards/Services/SimpleRewardHelper.h"

#include <cstddef>

#include "game/shell/models/RewardCombined.h"

namespace tapcast::features {

bool SimpleRewardHelper::FindRewardOfType(shell::RewardBase* reward, shell::ERewardType rewardType,
                                          shell::RewardBase*& foundReward, shell::RewardCombined*& parent,
                                          int& indexInParent) {
    foundReward = nullptr;
    parent = nullptr;
    indexInParent = -1;
    if (reward == nullptr) return false;
    if (reward->Type() == rewardType) {
        foundReward = reward;
        return true;
    }
    auto* combined = dynamic_cast<shell::RewardCombined*>(reward);
    if (combined == nullptr) return false;
    const auto& nesteds = combined->Nesteds();
    for (std::size_t i = 0; i < nesteds.size(); ++i) {
        shell::RewardBase* nested = nesteds[i].get();
        if (nested == nullptr) continue;  // an asset that is missing
        if (nested->Type() == rewardType) {
            foundReward = nested;
            parent = combined;
            indexInParent = static_cast<int>(i);
            return true;
        }
        if (dynamic_cast<shell::RewardCombined*>(nested) != nullptr &&
            FindRewardOfType(nested, rewardType, foundReward, parent, indexInParent)) {
            if (parent == nullptr) parent = static_cast<shell::RewardCombined*>(nested);
            return true;
        }
    }
    foundReward = nullptr;
    parent = nullptr;
    indexInParent = -1;
    return false;
}

}  // namespace tapcast::features
