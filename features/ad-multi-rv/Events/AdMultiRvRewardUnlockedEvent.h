#pragma once
// A reward of the multi-reward video offer was unlocked. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvRewardUnlockedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
