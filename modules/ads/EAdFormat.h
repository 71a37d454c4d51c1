#pragma once
// The two ad formats the game shows.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(EAdFormat, std::int32_t, Rewarded = 0, Interstitial = 1)

}  // namespace tapcast::modules
