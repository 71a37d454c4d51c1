#pragma once
// The multi-reward offer's saved state changed; one entry per change. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvStateChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
