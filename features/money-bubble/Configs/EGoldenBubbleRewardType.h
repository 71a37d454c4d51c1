#pragma once
#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The label of a golden bubble reward group; the choice remembers the labels it chose last.
PLIX_ENUM(EGoldenBubbleRewardType, int32_t, Money = 0, Gold = 1, Fireboost = 2, EnergyDrink = 3, Coffee = 4, Pizza = 5,
          SmallTimeLeap = 6, MediumTimeLeap = 7, LargeTimeLeap = 8)

}  // namespace tapcast::features
