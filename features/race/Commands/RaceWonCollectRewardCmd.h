#pragma once
// The race screen's win button: pay the won race's reward and start the cooldown. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RaceWonCollectRewardCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
