#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// How a trigger's progress is compared with its target.
PLIX_ENUM(ECompareType, int32_t,
          Equal = 0, NotEqual = 1, Less = 2, LessOrEqual = 3, Greater = 4, GreaterOrEqual = 5)

}  // namespace tapcast::features
