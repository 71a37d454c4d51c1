#pragma once
// A progress command reached a slot, whether or not it moved. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TaskProgressChangedEvent : plix::IPlixSignal {
    int32_t Slot = 0;
};

}  // namespace tapcast::features
