#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// How the competition screen was last reached.
PLIX_ENUM(ECompetitionSource, int32_t,
          PopUp = 0, MainMenu = 1)

}  // namespace tapcast::shell
