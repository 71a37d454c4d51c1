/*
 * Turns the list of postponement pairs into a map on first use and looks items up in it.
 */
#include "features/stuffs/Configs/ConfigStuffs.h"

namespace tapcast::features {

const std::map<shell::EStuffId, ConfigDelayedStuffUpgrade>& ConfigStuffs::DelayedStuffUpgrades() const {
    if (!_delayedStuffUpgrades) {
        auto& built = _delayedStuffUpgrades.emplace();
        for (const auto& pair : _delayedUpgradesConfig) built.try_emplace(pair.StuffId.Val(), pair.Config);
    }
    return *_delayedStuffUpgrades;
}

// The pointer leads into the cached map, so it is no longer valid after SetDelayedUpgradesConfig
// drops that map.
const ConfigDelayedStuffUpgrade* ConfigStuffs::FindDelayedStuffUpgrade(shell::EStuffId id) const {
    const auto& all = DelayedStuffUpgrades();
    const auto it = all.find(id);
    return it == all.end() ? nullptr : &it->second;
}

}  // namespace tapcast::features
