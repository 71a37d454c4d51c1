#pragma once
// Builds the A/B modes collection from the data folder: one folder per mode under
// <data>/configs/<mode name>/, each config in <ClassName>.json read by its entry of the
// config readers; the mode's sprite asset sets under <data>/assets and the world's assets
// under <data>/world. A config or asset set whose feature is not built has no reader and
// stays empty (one info line names them); a file that has a reader but is missing or
// malformed leaves the mode out with one error line naming the file and the field (the
// start-up then stops at the mode's choice). World assets that do not fit the mode's configs
// (world/assets/WorldAssetsCheck.h) leave it out the same way.

#include <filesystem>
#include <string>

#include "game/root/configs/ConfigReaders.h"
#include "game/shell/configs/AbModesCollection.h"

namespace tapcast::platform {
class AssetLoader;
}

namespace tapcast::root {

class AbModesLoader {
public:
    // Empty when the mode was added; else the reason it was refused. Without `readers`, the
    // built features' readers.
    static std::string LoadMode(shell::AbModesCollection& collection, shell::EAbMode mode,
                                const std::filesystem::path& dataRoot, platform::AssetLoader& assets,
                                const ConfigReaders* readers = nullptr);
};

}  // namespace tapcast::root
