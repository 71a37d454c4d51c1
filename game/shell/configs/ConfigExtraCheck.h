#pragma once
// The checks of ConfigExtra's values that the start-up must refuse, each fault one line
// `<file>: field "<field>": <reason>`.

#include <optional>
#include <string>
#include <string_view>

namespace tapcast::shell {

struct ConfigExtra;

// The first fault; nothing when the values hold.
std::optional<std::string> FindConfigExtraFault(const ConfigExtra& config, std::string_view file);
// Throws std::runtime_error with the line of the first fault.
void RequireValidConfigExtra(const ConfigExtra& config, std::string_view file);

}  // namespace tapcast::shell
