#pragma once
// Takes the pending offline income with the dynamic ad button's multiplier: a video, ticket or take-free
// of the dynamic offline placement.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct OfflineRewardTakeForDynamicAdCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
