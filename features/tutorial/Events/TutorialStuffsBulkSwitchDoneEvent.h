#pragma once
// The bulk-switch hint is done for good: the player switched bulk mode, or tapped the dark
// area around the highlighted switch. One-frame, no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TutorialStuffsBulkSwitchDoneEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
