#pragma once
// The promo screen's confirm was tapped: open the promo's link and announce the acceptance.
// One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PromoAcceptCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
