#pragma once
// The autoplay bot stops after this frame: the kinds that hold something (the hold, the time
// scale) let it go. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct QaAutoTestStopCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
