#pragma once
// The loaded scene's curtains begin to open. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeSetupEvent : plix::IPlixSignal {
    int SceneId = 0;  // the scene's index in the narrative config, not its string id
};

}  // namespace tapcast::features
