#pragma once
// Start the no-ads-full offer's next price period now (the cumulative no-interstitials
// screen's shop button asks it). One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NoAdsFullResetTimerCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
