#pragma once
// Raised when a tap-and-hold ends. One-frame; the top panel only asks whether one came.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct TapHoldEndedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
