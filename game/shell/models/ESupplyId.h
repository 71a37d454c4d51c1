#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The supplies (timed boosters). The save stores the integer.
PLIX_ENUM(ESupplyId, int32_t,
          UnlimitedHold = 0, TapIncomeBoost = 1, PassiveIncomeBoost = 2, Fireboost = 3, Rewind0 = 4, Rewind1 = 5,
          Rewind2 = 6)

// The three rewinds pay a share of the area's price at once; the others run for a while.
inline constexpr bool IsRewind(ESupplyId id) {
    return id == ESupplyId::Rewind0 || id == ESupplyId::Rewind1 || id == ESupplyId::Rewind2;
}

}  // namespace tapcast::shell
