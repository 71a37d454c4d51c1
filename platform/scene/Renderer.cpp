/*
 * Hands out sorting layer ids as positions in one shared list, which only grows, so an id once
 * given stays valid.
 */
#include "platform/scene/Renderer.h"

#include <vector>

namespace tapcast::platform::scene {

int Renderer::SortingLayerNameToId(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

}  // namespace tapcast::platform::scene
