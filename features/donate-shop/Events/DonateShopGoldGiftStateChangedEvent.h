#pragma once
// The shop's free gold gift was taken or became ready again. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateShopGoldGiftStateChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
