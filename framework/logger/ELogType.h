#pragma once

#include <cstdint>
#include <string>

#include "framework/values/PlixEnum.h"

namespace plix {

PLIX_ENUM(ELogType, std::int32_t, Verbose = 0, Info = 1, Warning = 2, Error = 3)

struct LogTypeExtension {
    // "verbose", "info", "warning", "error"; the number for a value outside the four.
    static std::string Str(ELogType type);
};

}  // namespace plix
