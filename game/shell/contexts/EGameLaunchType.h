#pragma once
#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// How the current game initialisation began.
PLIX_ENUM(EGameLaunchType, int32_t,
    First = 0,    // no saved game was found
    Repeat = 1,   // a saved game was loaded
    Restart = 2)  // initialisation after an in-game restart

}  // namespace tapcast::shell
