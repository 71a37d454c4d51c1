/*
 * Builds and repairs the saved supply list from the enum's entries, so a newly added id gets a
 * record without changes here.
 */
#include "features/supplies/Services/SuppliesHelper.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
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

void SuppliesHelper::AddMissingSupplies(std::vector<shell::ModelSupply>& supplies) {
    const auto& ids = plix::EnumEntries<shell::ESupplyId>();
    std::vector<bool> present(ids.size(), false);
    for (const shell::ModelSupply& supply : supplies) {
        const auto index = static_cast<std::size_t>(supply.Id);
        // An id outside the enum range, including a negative one cast to a huge index, marks
        // nothing and its record stays.
        if (index < present.size()) present[index] = true;
    }
    int added = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (present[i]) continue;
        shell::ModelSupply& supply = supplies.emplace_back();
        supply.Id = ids[i].value;
        ++added;
    }
    // Warns only if records existed before: 5 saved and 2 added gives 7 > 2, while an empty list
    // filled with 7 gives 7 > 7 and stays quiet.
    if (added > 0 && supplies.size() > static_cast<std::size_t>(added))
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "saved supplies lacked {} of {} records, added empty ones", added,
                               ids.size());
}

}  // namespace tapcast::features
