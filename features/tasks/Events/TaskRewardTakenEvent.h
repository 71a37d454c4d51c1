#pragma once
// A slot's reward was paid; the slot keeps the paid task to the frame's end. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskRewardTakenEvent : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
