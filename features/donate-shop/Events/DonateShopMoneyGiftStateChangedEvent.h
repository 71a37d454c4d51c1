#pragma once
// The shop's free money gift was taken or became ready again. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateShopMoneyGiftStateChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
