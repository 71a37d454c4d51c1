#pragma once
// Asks for one vibration, light or heavy. One-frame; game buttons add a light one on pointer
// down. The vibration system plays at most one per frame. Lives here because the UI kit adds
// it and sits below the features.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct VibrationCmd : plix::IPlixSignal {
    bool IsHeavy = false;
};

}  // namespace tapcast::shell
