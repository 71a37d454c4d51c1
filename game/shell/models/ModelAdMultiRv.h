#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/models/EAdMultiRvState.h"
#include "game/shell/models/RecordJson.h"
#include "game/shell/models/RewardHolder.h"

namespace tapcast::shell {

// The multi-reward video offer. Both arrays are empty before the first draw and after the
// offer ends; while a set is drawn they have one entry per reward.
struct ModelAdMultiRv {
    EAdMultiRvState State{};
    int32_t SetIdx = 0;
    std::vector<RewardHolder> Rewards;
    int32_t UnlockedRewardsCount = 0;
    std::vector<bool> RewardsTakenStatus;
    float RefreshCooldown = 0;
    float AdCooldown = 0;

    friend bool operator==(const ModelAdMultiRv&, const ModelAdMultiRv&) = default;
};

TAPCAST_RECORD_JSON(ModelAdMultiRv, State, SetIdx, Rewards, UnlockedRewardsCount, RewardsTakenStatus, RefreshCooldown,
                    AdCooldown)

}  // namespace tapcast::shell
