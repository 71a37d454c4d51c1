#pragma once
#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The kind of a money bubble.
PLIX_ENUM(EBubbleType, int32_t, Regular = 0, Golden = 1)

}  // namespace tapcast::features
