#pragma once
// Added by the areas feature in the frame in which the player relocates to the next area
// (the area number is already raised). The shell's time system reads it, so it lives here.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct AreaRelocatedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
