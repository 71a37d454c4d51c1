/*
 * Keeps key names with their actions in a list and runs the actions whose key went down.
 * Registration refuses a name already present in either case, so a key has at most one entry.
 */
#include "framework/console/PlixConsoleHotKeysHandler.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/scene/Input.h"

namespace plix {

namespace {

bool SameKey(std::string_view a, std::string_view b) {
    // Folds only A to Z; other characters must match exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void PlixConsoleHotKeysHandler::RegisterHotKey(std::string_view key, Action action) {
    if (HasHotKey(key)) throw std::logic_error(fmt::format("hot key {0} already exists", key));
    keys_.push_back({std::string(key), std::move(action)});
}

bool PlixConsoleHotKeysHandler::HasHotKey(std::string_view key) const {
    return std::ranges::any_of(keys_, [&](const Entry& e) { return SameKey(e.key, key); });
}

void PlixConsoleHotKeysHandler::Update(const tapcast::platform::scene::Input& input) const {
    // Fixing the count here is what leaves keys added by an action out of this pass.
    const std::size_t count = keys_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = keys_[i];
        if (input.GetKeyDown(entry.key) && entry.action) entry.action();
    }
}

}  // namespace plix
