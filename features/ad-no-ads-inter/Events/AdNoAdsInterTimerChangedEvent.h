#pragma once
// The running period without interstitials was counted down and still runs. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdNoAdsInterTimerChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
