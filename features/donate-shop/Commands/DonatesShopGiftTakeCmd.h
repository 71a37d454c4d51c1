#pragma once
// Take one of the shop's free gifts: the gold one or the money one. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonatesShopGiftTakeCmd : plix::IPlixSignal {
    bool IsGold = false;
};

}  // namespace tapcast::features
