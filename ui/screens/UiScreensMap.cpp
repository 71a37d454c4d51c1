/*
 * Keeps a hash map for lookup beside a vector for registration order. Add writes both only after
 * its checks pass, so a refused screen changes neither.
 */
#include "ui/screens/UiScreensMap.h"

#include <fmt/format.h>

namespace tapcast::ui {

UiScreenBase& UiScreensMap::Get(shell::ScreenType type) const {
    const auto it = _screens.find(type);
    if (it == _screens.end()) throw std::out_of_range(fmt::format("No UI screen of type {} is registered", type.Name()));
    // The entry stays when its screen is destroyed, so a registered type can still give null,
    // reported apart from an unknown type.
    UiScreenBase* screen = it->second.Get();
    if (screen == nullptr) throw std::logic_error(fmt::format("The UI screen of type {} was destroyed", type.Name()));
    return *screen;
}

void UiScreensMap::Clear() {
    _screens.clear();
    _order.clear();
}

void UiScreensMap::Add(shell::ScreenType type, UiScreenBase& screen, bool isRunTimeClass) {
    if (!isRunTimeClass)
        throw std::invalid_argument(
            fmt::format("A UI screen must be registered as its own class, not as {}", type.Name()));
    if (_screens.contains(type))
        throw std::invalid_argument(fmt::format("Multiple UI elements of type {} is not allowed", type.Name()));
    _screens.emplace(type, platform::scene::Ref<UiScreenBase>(screen));
    _order.push_back(type);
}

}  // namespace tapcast::ui
