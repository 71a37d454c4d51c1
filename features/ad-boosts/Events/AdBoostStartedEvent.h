#pragma once
// An ad boost started. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdBoostStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
