#pragma once
// What a product grants besides its configured reward; the purchase features read it, so it
// lives here, below the game shell.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(IAPContentType, std::int32_t,
          NoAds = 0,
          NoAdsFull = 1,
          SingleReward = 2,
          StandardBundle = 3,
          BundleWithNoAds = 4,
          BundleWithNoAdsFull = 5)

}  // namespace tapcast::modules
