#pragma once
// The sizes of the world's sprites in world units ("world/WorldSprites.json":
// {"sizes": {"<sprite id>": [width, height], ...}}), given to the scene, which draws a sprite
// renderer at its sprite's size.

#include <string_view>

#include "platform/assets/AssetLoader.h"
#include "platform/scene/Scene.h"

namespace tapcast::world {

class WorldSpriteSizes {
public:
    static constexpr std::string_view kDefaultKey = "world/WorldSprites.json";
    // Throws std::runtime_error "<key>: <member path>: <what>"; nothing is set then.
    static void Register(platform::scene::Scene& scene, platform::AssetLoader& loader, std::string_view key = kDefaultKey);
};

}  // namespace tapcast::world
