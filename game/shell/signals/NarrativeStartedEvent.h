#pragma once
// Raised when a narrative scene starts. One-frame; the HUD hides for the scene.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct NarrativeStartedEvent : plix::IPlixSignal {
    int SceneIdx = 0;
};

}  // namespace tapcast::shell
