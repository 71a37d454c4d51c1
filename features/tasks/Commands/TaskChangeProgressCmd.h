#pragma once
// Adds progress to a slot's task. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskChangeProgressCmd : plix::IPlixSignal {
    int32_t Slot = 0;
    float ProgressDelta = 0;
};

}  // namespace tapcast::features
