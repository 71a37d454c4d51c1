#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::ui {

// Where a side icon stands in its show and hide cycle.
PLIX_ENUM(EIconState, int32_t, Hidden = 0, Showing = 1, Hiding = 2)

}  // namespace tapcast::ui
