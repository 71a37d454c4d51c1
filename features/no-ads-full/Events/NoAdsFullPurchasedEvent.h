#pragma once
// One-frame: the no-ads-full product has just become owned (bought or restored).

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NoAdsFullPurchasedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
