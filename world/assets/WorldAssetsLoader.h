#pragma once
// Fills the world set of an assets context from its JSON (WorldAssets.h), through the asset
// loader, waiting for the load.

#include <memory>
#include <string>
#include <string_view>

#include "game/shell/configs/AssetsContext.h"
#include "platform/assets/AssetLoader.h"
#include "world/assets/WorldAssets.h"
#include "world/assets/WorldSpineMapAsset.h"

namespace tapcast::world {

class WorldAssetsLoader {
public:
    static constexpr std::string_view kPersonSpineMapKey = "world/PersonSpineMap.json";

    // Empty on success; else one line naming the file and the member, and `assets` keeps
    // what it had.
    static std::string Load(shell::AssetsContext& assets, platform::AssetLoader& loader,
                            std::string_view key = WorldAssets::kDefaultKey);
    // Read once per key (and data folder) and shared. Throws std::runtime_error naming the
    // file and the member.
    static std::shared_ptr<const WorldSpineMapAsset> LoadSpineMap(platform::AssetLoader& loader, std::string_view key);
};

}  // namespace tapcast::world
