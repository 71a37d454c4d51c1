#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The A/B mode that picks the configuration and asset set. The save stores the integer.
PLIX_ENUM(EAbMode, int32_t,
          Ab16Support = 0, Ab16Main = 1, Ab16Rv = 2, Ab16Reg = 3, Ab16IntersHard = 4, Ab17Support = 5,
          Ab17Main = 6, Ab17Offer = 7, Ab17Trailer = 8, Ab17Audio = 9, Ab17Reg = 10, Ab17IntersHard = 11,
          Ab18Support = 12, Ab18SupTrailer = 13, Ab18Main = 14, Ab18Reg = 15, Ab18IntersHard = 16)

// The mode this build ships with; the modules settings start from it and start-up writes it
// into every loaded or new game state.
inline constexpr EAbMode DefaultAbMode = EAbMode::Ab18Main;

}  // namespace tapcast::shell
