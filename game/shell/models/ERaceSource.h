#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// How the player reached the race screen; the member name is the analytics text.
PLIX_ENUM(ERaceSource, int32_t,
          popup = 0, main_menu = 1)

}  // namespace tapcast::shell
