/*
 * Puts the argument's name and numeric value into the message of a std::out_of_range and throws
 * it, so callers need no return afterwards.
 */
#include "game/shell/types/ArgumentOutOfRange.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::shell {

void ThrowArgumentOutOfRange(std::string_view argName, long long value) {
    throw std::out_of_range(fmt::format("Specified argument was out of the range of valid values. (Parameter '{}', "
                                        "actual value {})",
                                        argName, value));
}

}  // namespace tapcast::shell
