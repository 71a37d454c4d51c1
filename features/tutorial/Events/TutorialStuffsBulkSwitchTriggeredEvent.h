#pragma once
// A burst of purchases on a stuffs screen: its bulk switch is to be highlighted. One-frame,
// no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TutorialStuffsBulkSwitchTriggeredEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
