#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The layout kind of a screen.
PLIX_ENUM(EScreenMode, int32_t,
          Popup = 0, WithTopAndBotPanels = 1, Fullscreen = 2)

}  // namespace tapcast::shell
