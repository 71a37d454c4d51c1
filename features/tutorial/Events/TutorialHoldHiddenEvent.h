#pragma once
// The hold hint goes away now. One-frame, no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TutorialHoldHiddenEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
