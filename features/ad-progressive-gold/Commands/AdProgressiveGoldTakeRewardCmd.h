#pragma once
// Pays the next reward of the progressive gold chain (a video or ticket earned for it, or an
// owner's take-free tap). One-frame; any number in a frame pay one.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdProgressiveGoldTakeRewardCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
