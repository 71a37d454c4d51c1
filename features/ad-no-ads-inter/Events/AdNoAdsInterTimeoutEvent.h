#pragma once
// The cumulative no-interstitials offer's period ended. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterTimeoutEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
