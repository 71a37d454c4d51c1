#pragma once
// One-frame: the player caught a money bubble. Owned by the money-bubble feature; declared
// here until it is built.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

PLIX_ENUM(EBubbleType, int32_t, Regular = 0, Golden = 1)

struct MoneyBubbleCatchEvent : plix::IPlixSignal {
    EBubbleType BubbleType{};
};

}  // namespace tapcast::features
