#pragma once
// The hold hint comes up now. One-frame, no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TutorialHoldShownEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
