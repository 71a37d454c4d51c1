#pragma once
// The saved supplies: one record per ESupplyId, in id order.

#include <vector>

#include "game/shell/models/ModelSupply.h"

namespace tapcast::features {

class SuppliesHelper {
public:
    // One empty record (count 0, not running) per supply id.
    static std::vector<shell::ModelSupply> CreateSuppliesModels();
    // Appends an empty record for every id the saved array lacks (a save from before a supply
    // existed, or a damaged one); the records it has keep their place and values.
    static void AddMissingSupplies(std::vector<shell::ModelSupply>& supplies);
};

}  // namespace tapcast::features
