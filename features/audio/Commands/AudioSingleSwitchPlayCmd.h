#pragma once
// One-frame: equipment items began their switch animation; one random switch sound plays
// however many entries the frame holds.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AudioSingleSwitchPlayCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
