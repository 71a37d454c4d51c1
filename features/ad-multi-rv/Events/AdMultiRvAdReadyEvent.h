#pragma once
// The multi-reward video offer's ad cooldown ended. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvAdReadyEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
