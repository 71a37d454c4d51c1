#pragma once
// Takes an unlocked reward of the multi-reward offer by its index in the row. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvRewardTakeCmd : plix::IPlixSignal {
    std::int32_t RewardIdx = 0;
};

}  // namespace tapcast::features
