#pragma once
// Checks a mode's world assets against the mode's configs before the mode is accepted: what
// the game could not show, or would fail on once running, refuses the mode with one line.

#include <string>
#include <string_view>

#include "world/assets/WorldAssets.h"

namespace tapcast::world {

class WorldAssetsCheck {
public:
    // Empty when `world` (read from `worldFile`) fits; else one line
    // "<worldFile>: <member path>: <what>", naming `areasFile` where the areas come from.
    // `areasCount` is the number of areas the game has (ConfigArea.Count, read from `areasFile`).
    static std::string Check(const WorldAssets& world, std::string_view worldFile, int areasCount,
                             std::string_view areasFile);
};

}  // namespace tapcast::world
