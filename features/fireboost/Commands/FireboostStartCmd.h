#pragma once
// Starts or extends the fireboost: the highest multiplier wins, the seconds add up. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct FireboostStartCmd : plix::IPlixSignal {
    float Mult = 0;
    float Duration = 0;  // seconds
};

}  // namespace tapcast::features
