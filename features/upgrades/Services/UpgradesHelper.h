#pragma once
// The saved upgrade levels: one record per EUpgradeId, at index = id.

#include <vector>

#include "game/shell/models/ModelUpgrade.h"

namespace tapcast::features {

class UpgradesHelper {
public:
    // Fits the array to the ids: a missing array is made whole, a wrong length is cut or
    // padded with new records (level 0); records kept are left as they are.
    static void CreateUpgradesModel(std::vector<shell::ModelUpgrade>& upgrades);
    static shell::ModelUpgrade CreateUpgradeModel(int index);
};

}  // namespace tapcast::features
