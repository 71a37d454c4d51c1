#pragma once
// An ad boost ended. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdBoostEndedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
