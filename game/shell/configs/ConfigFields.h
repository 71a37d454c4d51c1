#pragma once
// The empty-field check shared by the per-mode contexts.

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tapcast::shell::detail {

// {field name, whether it is set} in declared order -> the names of the unset ones.
inline std::vector<std::string_view> NamesOfUnset(std::initializer_list<std::pair<std::string_view, bool>> fields) {
    std::vector<std::string_view> unset;
    for (const auto& [name, isSet] : fields)
        if (!isSet) unset.push_back(name);
    return unset;
}

}  // namespace tapcast::shell::detail

// One {name, set} pair of a pointer field, the name spelt once.
#define TAPCAST_CONFIG_FIELD(field) std::pair<std::string_view, bool>{#field, field != nullptr}
