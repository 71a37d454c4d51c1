#pragma once
// The autoplay bot starts: its kinds act from this frame on. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct QaAutoTestStartCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
