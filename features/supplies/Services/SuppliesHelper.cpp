#include "features/supplies/Services/SuppliesHelper.h"

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

std::vector<shell::ModelSupply> SuppliesHelper::CreateSuppliesModels() {
    std::vector<shell::ModelSupply> supplies;
    for (const auto& entry : plix::EnumEntries<shell::ESupplyId>()) {
        shell::ModelSupply& supply = supplies.emplace_back();
        supply.Id = entry.value;
    }
    return supplies;
}

}  // namespace tapcast::features
