#pragma once
// The saved supplies: one record per ESupplyId, in id order.

#include <vector>

#include "game/shell/models/ModelSupply.h"

namespace tapcast::features {

class SuppliesHelper {
public:
    // One empty record (count 0, not running) per supply id.
    static std::vector<shell::ModelSupply> CreateSuppliesModels();
};

}  // namespace tapcast::features
