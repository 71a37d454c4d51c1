#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The kind of a trigger configuration.
PLIX_ENUM(ETriggerType, int32_t,
          And = 0, Or = 1, AreaSecs = 2, AreaProgress = 3, OfferShown = 4, DonatePurchased = 5,
          AdsWatchedCount = 6, DonatedSum = 7, ItemUpgrade = 8, RealSecs = 9)

}  // namespace tapcast::features
