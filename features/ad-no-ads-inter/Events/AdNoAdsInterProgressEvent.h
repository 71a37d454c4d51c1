#pragma once
// One more video was counted towards the cumulative no-interstitials offer. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterProgressEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
