/*
 * Turns a log level into lower-case text; a value outside the enum, such as 7, gives "7".
 */
#include "framework/logger/ELogType.h"

namespace plix {

std::string LogTypeExtension::Str(ELogType type) {
    switch (type) {
        case ELogType::Verbose: return "verbose";
        case ELogType::Info: return "info";
        case ELogType::Warning: return "warning";
        case ELogType::Error: return "error";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace plix
