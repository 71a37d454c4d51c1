/*
 * Warns with the unparsed text in brackets, so an empty name shows as ().
 */
#include "framework/values/SafeEnum.h"

#include <string>

#include "platform/console/Console.h"

namespace plix::detail {

void WarnSafeEnumParseFailed(std::string_view backingStr) {
    tapcast::platform::Console::LogWarning("[plix_editor] parsing failed, backing str: (" + std::string(backingStr) + ")");
}

}  // namespace plix::detail
