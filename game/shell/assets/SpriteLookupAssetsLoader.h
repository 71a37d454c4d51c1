#pragma once
// Fills the sprite lookup assets of an assets context from their JSON configs
// (<folder>/<ClassName>.json through the asset loader, waiting for each load). The world and
// narrative sets are not among them.

#include <string>
#include <string_view>

#include "game/shell/configs/AssetsContext.h"
#include "platform/assets/AssetLoader.h"

namespace tapcast::shell {

class SpriteLookupAssetsLoader {
public:
    static constexpr std::string_view kDefaultFolder = "assets";

    // Empty on success; else one line naming the file and the field, and `assets` keeps
    // what it had.
    static std::string Load(AssetsContext& assets, platform::AssetLoader& loader, std::string_view folder = kDefaultFolder);
};

}  // namespace tapcast::shell
