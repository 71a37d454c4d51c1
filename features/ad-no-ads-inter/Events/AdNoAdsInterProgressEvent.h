#pragma once
// The cumulative no-interstitials offer counted a video. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterProgressEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
