#pragma once

#include <string_view>

namespace tapcast::shell {

// Raised by the identifier tables for a value outside the enum's members; names the argument.
[[noreturn]] void ThrowArgumentOutOfRange(std::string_view argName, long long value);

}  // namespace tapcast::shell
