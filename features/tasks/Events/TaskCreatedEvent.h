#pragma once
// A slot got a new task; its kind system sets it up later in the frame. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskCreatedEvent : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
