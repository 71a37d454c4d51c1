#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The groups of equipment items.
PLIX_ENUM(EStuffType, int32_t,
          Property = 0, Equipment = 1, Style = 2, Skill = 3)

}  // namespace tapcast::shell
