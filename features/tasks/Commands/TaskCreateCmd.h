#pragma once
// Asks for a new task in a slot. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskCreateCmd : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
