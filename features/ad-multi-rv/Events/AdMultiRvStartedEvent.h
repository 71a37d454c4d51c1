#pragma once
// The multi-reward video offer started with a new set. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
