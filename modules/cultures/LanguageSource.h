#pragma once
// Where the current language came from; stored as its number.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(LanguageSource, std::int32_t,
          System = 0,
          UserSelected = 1)

}  // namespace tapcast::modules
