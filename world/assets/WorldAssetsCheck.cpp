#include "world/assets/WorldAssetsCheck.h"

#include <fmt/format.h>

namespace tapcast::world {

std::string WorldAssetsCheck::Check(const WorldAssets& world, std::string_view worldFile, int areasCount,
                                    std::string_view areasFile) {
    // Every area the player can reach needs its assets: a save in an area without them
    // cannot start.
    if (world.AreasCount() != areasCount)
        return fmt::format("{}: _assetsByArea: {} areas, but {} has Count {}", worldFile, world.AreasCount(), areasFile,
                           areasCount);
    return {};
}

}  // namespace tapcast::world
