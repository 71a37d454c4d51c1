#pragma once
// Takes the pending offline income with the ad multiplier: a rewarded video or ticket of the offline
// placement completed, or its take-free button was used.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct OfflineRewardTakeForAdCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
