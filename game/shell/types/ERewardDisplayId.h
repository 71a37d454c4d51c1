#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// What a reward is shown as.
PLIX_ENUM(ERewardDisplayId, int32_t,
          Money = 0, Gold = 1, Subs = 2, UnlimitedHold = 3, IncomeTapMult = 4, IncomePassiveMult = 5,
          Fireboost = 6, Rewind0 = 7, Rewind1 = 8, Rewind2 = 9, RandomSupply = 10)

}  // namespace tapcast::shell
