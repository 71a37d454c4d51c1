#pragma once
// The progressive gold chain changed while its screen may show it. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdProgressiveGoldStateChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
