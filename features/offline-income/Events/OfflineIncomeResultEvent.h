#pragma once
// The offline income was paid from its screen, with the multiplier the player chose.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

PLIX_ENUM(EOfflineIncomeResult, int32_t, NoMult = 0, AdMult = 1, GoldMult = 2, DynamicMult = 3)

struct OfflineIncomeResultEvent : plix::IPlixSignal {
    using EResult = EOfflineIncomeResult;
    EResult Result = EResult::NoMult;
};

}  // namespace tapcast::features
