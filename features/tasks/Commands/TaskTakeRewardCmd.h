#pragma once
// Takes the reward of a slot's complete task. One-frame; only the first of a frame counts.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskTakeRewardCmd : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
