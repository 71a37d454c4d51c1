#pragma once
// A slot's task reached its target, raised once per task. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskCompletedEvent : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
