#pragma once
// Builds the A/B modes collection from the data folder: one folder per mode under
// <data>/configs/<mode name>/, each config in <ClassName>.json, the mode's sprite asset sets
// under <data>/assets. A mode any of whose configs or asset sets is missing or malformed is
// left out with one error line naming what (the start-up then stops at the mode's choice).

#include <filesystem>
#include <string>
#include <vector>

#include "game/shell/configs/AbModesCollection.h"

namespace tapcast::platform {
class AssetLoader;
}

namespace tapcast::root {

class AbModesLoader {
public:
    // Empty when the mode was added; else the reason it was refused.
    static std::string LoadMode(shell::AbModesCollection& collection, shell::EAbMode mode,
                                const std::filesystem::path& dataRoot, platform::AssetLoader& assets);
};

}  // namespace tapcast::root
