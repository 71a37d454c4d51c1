#pragma once
// A product carrying the no-interstitials effect was bought or restored.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateNoAdsRewardAppliedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
