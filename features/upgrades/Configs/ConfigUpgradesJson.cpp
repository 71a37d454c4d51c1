/*
 * Turns the upgrades JSON into a ConfigUpgrades whose vector index equals the upgrade id. The list
 * size is compared with the enum first, then each entry is matched by name to the id at its
 * position and read field by field. Range checks follow the reads, and the config is built only
 * after the last of them, so a failure never yields a partly filled one.
 */
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

std::shared_ptr<ConfigUpgrades> ConfigUpgrades::FromJson(const nlohmann::json& json, std::string_view file) {
    const ConfigJsonReader r(json, file);
    const auto& ids = plix::EnumEntries<shell::EUpgradeId>();
    const nlohmann::json& list = r.Array("_all");
    // Has to come before the loop, which indexes ids by the position in the list.
    r.NeedCount("_all", list.size(), ids.size(), "one per upgrade");
    std::vector<ConfigUpgrade> all;
    all.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ConfigJsonReader e = r.Entry("_all", i);
        const std::string& id = e.String("Id");
        // Lookups go by index alone, so a swapped pair would silently give two upgrades each
        // other's prices. The name check stops at the first of them.
        if (id != ids[i].name) e.Fail("Id", fmt::format("\"{}\" out of order: \"{}\" is expected here", id, ids[i].name));
        ConfigUpgrade& u = all.emplace_back();
        u.LvlsCount = e.Int("LvlsCount");
        u.CostBase = e.Int("CostBase");
        u.CostDelta = e.Float("CostDelta");
        u.CostExtraMult = e.Float("CostExtraMult");
        u.CostExtraOffset = e.Float("CostExtraOffset");
        u.IsValueDeltaMultiplying = e.Bool("IsValueDeltaMultiplying");
        u.ValueBase = e.Float("ValueBase");
        u.ValueDelta = e.Float("ValueDelta");
        u.VisualPercentDeltaPerLvl = e.Float("VisualPercentDeltaPerLvl");
        // Zero is accepted: such an upgrade counts as maxed from level 0 and can't be bought.
        if (u.LvlsCount < 0) e.Fail("LvlsCount", "must not be negative");
        // A fraction of the value, shown as a percent ("P0" multiplies by 100): 0.1 reads "10 %".
        if (!(u.VisualPercentDeltaPerLvl >= -1 && u.VisualPercentDeltaPerLvl <= 1))
            e.Fail("VisualPercentDeltaPerLvl", "must be a fraction within -1 and 1 (0.1 shows 10 %)");
    }
    const std::size_t holdMax = static_cast<std::size_t>(shell::EUpgradeId::HoldMax);
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(all[holdMax].ValueBase > 0)) r.Entry("_all", holdMax).Fail("ValueBase", "must be positive");
    return std::make_shared<ConfigUpgrades>(std::move(all));
}

}  // namespace tapcast::features
