#pragma once
// A reward of the multi-reward video offer was taken. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvRewardTakenEvent : plix::IPlixSignal {
    std::int32_t RewardIdx = 0;
};

}  // namespace tapcast::features
