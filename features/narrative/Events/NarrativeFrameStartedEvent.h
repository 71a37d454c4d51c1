#pragma once
// A scene's frame began, at set-up (0) and at every step forward or back. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeFrameStartedEvent : plix::IPlixSignal {
    int FrameIdx = 0;
};

}  // namespace tapcast::features
