#pragma once
// One-frame: a price period of the no-ads-full offer has begun with price rotation on (the
// screen switches its buy button).

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NoAdsFullPriceChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
