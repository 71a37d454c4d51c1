#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The task kinds.
PLIX_ENUM(ETaskType, int32_t,
          GetMoney = 0, SpendMoney = 1, GetGold = 2, SpendGold = 3, HoldForSecs = 4, TapsCount = 5,
          MoneyBubbles = 6, UpStuff = 7, UpIncomePassive = 8, UpIncomeTap = 9, UnlockStuff = 10,
          AdPassiveBoost = 11, AdTapBoost = 12, UpStuffOfType = 13)

}  // namespace tapcast::shell
