#pragma once
// Raised when a tap-and-hold starts. One-frame; the top panel only asks whether one came.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct TapHoldStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
