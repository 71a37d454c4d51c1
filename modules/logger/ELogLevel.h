#pragma once
// How much the modules' logger lets through: a higher level lets more through.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(ELogLevel, std::int32_t,
          Error = 0,
          Warning = 1,
          Info = 2,
          Verbose = 3)

}  // namespace tapcast::modules
