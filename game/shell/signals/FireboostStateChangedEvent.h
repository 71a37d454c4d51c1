#pragma once
// Raised on every fireboost state change. One-frame; the top panel reads the fireboost's
// state from its service when one came.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct FireboostStateChangedEvent : plix::IPlixSignal {
    bool IsGoing = false;
};

}  // namespace tapcast::shell
