#pragma once
// The promo screen's later button was tapped: announce the decline.
// One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PromoDeclineCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
