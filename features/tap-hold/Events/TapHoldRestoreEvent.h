#pragma once
// One restore step of the hold battery. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TapHoldRestoreEvent : plix::IPlixSignal {
    float HoldRatio = 0;  // CurrSecs / MaxSecs after the step
};

}  // namespace tapcast::features
