/*
 * Walks the HoldMax upgrade from level 0 to LvlsCount inclusive and hands ConfigMoney the base
 * duration with the value at each level, stopping at the first fault; above level 0 the text also
 * names the level.
 */
#include "features/tap-hold/Configs/TapHoldConfigCheck.h"

#include <fmt/format.h>

#include "features/money/Configs/ConfigMoney.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"

namespace tapcast::features {

std::optional<std::string> FindTapHoldConfigFault(const ConfigMoney& money, const ConfigUpgrades& upgrades) {
    const ConfigUpgrade& holdMax = upgrades.Get(shell::EUpgradeId::HoldMax);
    for (int lvl = 0; lvl <= holdMax.LvlsCount; ++lvl) {
        if (auto fault = ConfigMoney::FindHoldMaxFault(money.HoldDurationMax, UpgradesService::ValueAt(holdMax, lvl)))
            return lvl == 0 ? *fault : fmt::format("{} (HoldMax level {})", *fault, lvl);
    }
    return std::nullopt;
}

}  // namespace tapcast::features
