#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The supplies (timed boosters). The save stores the integer.
PLIX_ENUM(ESupplyId, int32_t,
          UnlimitedHold = 0, TapIncomeBoost = 1, PassiveIncomeBoost = 2, Fireboost = 3, Rewind0 = 4, Rewind1 = 5,
          Rewind2 = 6)

}  // namespace tapcast::shell
