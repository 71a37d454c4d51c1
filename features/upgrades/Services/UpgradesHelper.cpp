/*
 * Brings the saved upgrade records to one per enum entry, adding or dropping records only at the
 * end.
 */
#include "features/upgrades/Services/UpgradesHelper.h"

#include <algorithm>
#include <cstddef>

#include "framework/values/PlixEnum.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

void UpgradesHelper::CreateUpgradesModel(std::vector<shell::ModelUpgrade>& upgrades) {
    const std::size_t count = plix::EnumEntries<shell::EUpgradeId>().size();
    if (upgrades.size() == count) return;
    // With 3 saved of 5 ids, records 3 and 4 are created; with 7 saved, the last two are cut and
    // the loop does nothing.
    const std::size_t from = std::min(upgrades.size(), count);
    upgrades.resize(count);
    for (std::size_t i = from; i < count; ++i) upgrades[i] = CreateUpgradeModel(static_cast<int>(i));
}

shell::ModelUpgrade UpgradesHelper::CreateUpgradeModel(int index) {
    shell::ModelUpgrade upgrade;
    upgrade.Id = static_cast<shell::EUpgradeId>(index);
    upgrade.Lvl = 0;
    return upgrade;
}

}  // namespace tapcast::features
