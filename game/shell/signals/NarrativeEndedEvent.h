#pragma once
// Raised when a narrative scene ends. One-frame; the HUD shows again.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct NarrativeEndedEvent : plix::IPlixSignal {
    int SceneIdx = 0;
};

}  // namespace tapcast::shell
