#pragma once
// Takes the pending offline income with the gold multiplier (the income screen's gold button).

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct OfflineRewardTakeForGoldCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
