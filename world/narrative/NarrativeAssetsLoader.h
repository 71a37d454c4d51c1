#pragma once
// Fills the narrative set of an assets context: data/narrative/NarrativeAssets.json and the
// scene files its "_scenes" lists (data/narrative/README.md), through the asset loader,
// waiting for each load.

#include <string>
#include <string_view>

#include "game/shell/configs/AssetsContext.h"
#include "platform/assets/AssetLoader.h"
#include "world/narrative/NarrativeAssets.h"

namespace tapcast::world {

class NarrativeAssetsLoader {
public:
    // Empty on success; else one line naming the file and the member ("narrative/scenes/
    // scene_03.json: _frames[2].Actions: expected an array"), and `assets` keeps what it had.
    static std::string Load(shell::AssetsContext& assets, platform::AssetLoader& loader,
                            std::string_view key = NarrativeAssets::kDefaultKey);
};

}  // namespace tapcast::world
