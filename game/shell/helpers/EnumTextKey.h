#pragma once
// The text-table key of an enum value: prefix + the value's name in lower case + suffix
// ("upgrade_" PassiveIncome0 "_name" -> "upgrade_passiveincome0_name").

#include <cctype>
#include <string>
#include <string_view>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

template <class E>
std::string EnumTextKey(std::string_view prefix, E value, std::string_view suffix) {
    std::string key(prefix);
    for (char c : plix::EnumToString(value)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    key += suffix;
    return key;
}

}  // namespace tapcast::shell
