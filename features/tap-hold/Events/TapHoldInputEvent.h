#pragma once
// The finger went down on the scene (true) or up (false), as the input system saw it; the QA
// automation adds it too. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TapHoldInputEvent : plix::IPlixSignal {
    bool IsHolding = false;
};

}  // namespace tapcast::features
