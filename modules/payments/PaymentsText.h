#pragma once
// Texts of the payments module's log lines.

#include <string_view>

namespace tapcast::modules::payments_text {

inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace tapcast::modules::payments_text
