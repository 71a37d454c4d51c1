#pragma once
// An ad boost started or was extended. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdBoostStartedEvent : plix::IPlixSignal {
    bool IsTapBoost = false;  // the tap boost; else the passive one
};

}  // namespace tapcast::features
