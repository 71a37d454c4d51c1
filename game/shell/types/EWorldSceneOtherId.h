#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The scene objects of an area that are not equipment.
PLIX_ENUM(EWorldSceneOtherId, int32_t,
          Back = 0, Box = 1)

}  // namespace tapcast::shell
