#pragma once
// The period without interstitials ended. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterTimeoutEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
