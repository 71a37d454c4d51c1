#pragma once
// Starts or extends the tap or the passive income ad boost. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdBoostStartCmd : plix::IPlixSignal {
    bool IsTapBoost = false;
    float Duration = 0;  // seconds
};

}  // namespace tapcast::features
