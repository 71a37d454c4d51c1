#pragma once
// One hold tick; each pays one tap income. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TapHoldTickEvent : plix::IPlixSignal {
    float HoldRatio = 0;  // CurrSecs / MaxSecs after the tick
};

}  // namespace tapcast::features
