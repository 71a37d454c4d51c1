#pragma once
// A product carrying the full no-ads effect was bought or restored.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateNoAdsFullRewardAppliedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
