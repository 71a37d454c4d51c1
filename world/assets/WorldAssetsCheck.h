#pragma once
// Checks a mode's world assets against the mode's configs before the mode is accepted: what
// the game could not show, or would fail on once running, refuses the mode with one line.

#include <filesystem>
#include <string>
#include <string_view>

#include "world/assets/WorldAssets.h"

namespace tapcast::world {

class WorldAssetsCheck {
public:
    // What the world must fit: the areas of the game and the tiers an item can reach in an
    // area (from ConfigArea, read from `AreasFile`), and the data folder its references name
    // files under.
    struct Expected {
        int AreasCount = 0;
        int TiersPerArea = 0;
        std::string_view AreasFile;
        std::filesystem::path DataRoot;
    };

    // Votes index ten-element tables of the switching system.
    static constexpr int kMaxVariants = 10;

    // Empty when `world` (read from `worldFile`) fits; else one line
    // "<worldFile>: <member path>: <what>" for the first of: another number of areas; an area
    // without a Back of Index 0; an (area, tripod tier) without a pose item; a voted variant
    // outside 0..9; a Ref the asset loader refuses or that names no file.
    static std::string Check(const WorldAssets& world, std::string_view worldFile, const Expected& expected);
    // Tiers per area of the level arithmetic: (LvlsInArea - 1) / LvlsInTier + 1.
    static int TiersPerArea(int lvlsInArea, int lvlsInTier) { return (lvlsInArea - 1) / lvlsInTier + 1; }
};

}  // namespace tapcast::world
