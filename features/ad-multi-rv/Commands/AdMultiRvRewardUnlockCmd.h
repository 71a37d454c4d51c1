#pragma once
// Unlocks the multi-reward offer's next reward (a video or ticket earned for it). One-frame; any number in a frame unlock one.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvRewardUnlockCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
