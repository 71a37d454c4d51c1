#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The prize places whose icons StreamerCompetitionAssets holds.
PLIX_ENUM(ERaceCompetitionPlaceAssetPos, int32_t, Place_1 = 0, Place_2 = 1, Place_3 = 2)

}  // namespace tapcast::shell
