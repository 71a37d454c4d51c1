#pragma once
// An ad boost ran out. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdBoostEndedEvent : plix::IPlixSignal {
    bool IsTapBoost = false;  // the tap boost; else the passive one
};

}  // namespace tapcast::features
