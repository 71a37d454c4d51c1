#pragma once
// The table from A/B mode to its configs and assets. Every mode the start-up settings may
// name is expected to be present.

#include <vector>

#include "game/shell/configs/AbModeData.h"

namespace tapcast::shell {

class AbModesCollection {
public:
    std::vector<AbModeData> Modes;

    // The first record of the mode. Throws std::out_of_range "ab mode {0} data is not found"
    // ({0} the mode's name) when there is none.
    AbModeData& GetData(EAbMode mode);
    const AbModeData& GetData(EAbMode mode) const;
    ConfigsContext& GetConfigs(EAbMode mode) { return GetData(mode).Configs; }
    AssetsContext& GetAssets(EAbMode mode) { return GetData(mode).Assets; }
};

}  // namespace tapcast::shell
