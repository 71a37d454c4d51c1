#pragma once
// The count moved on to the next stage. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsNextStageEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
