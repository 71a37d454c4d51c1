#pragma once
// Pays gold for a new set of the multi-reward offer. One-frame; any number in a frame count one.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdMultiRvPurchaseRefreshRewardsCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
