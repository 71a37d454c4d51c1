#pragma once
// The upgrades of an A/B mode (ConfigsContext::Upgrades): one entry per EUpgradeId, indexed
// by it. Remote tuning rewrites the base and step of the HoldMax entry.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

class ConfigUpgrade {
public:
    int LvlsCount = 0;                   // the maximum level
    int CostBase = 0;                    // non-zero: linear price with this base; 0: exponential price
    float CostDelta = 0;                 // price step per level (linear) or growth base (exponential)
    float CostExtraMult = 0;             // factor of the exponential price
    float CostExtraOffset = 0;           // offset of the exponential price
    bool IsValueDeltaMultiplying = false;
    float ValueBase = 0;                 // the value at level 0
    float ValueDelta = 0;                // the value step (or factor) per level
    float VisualPercentDeltaPerLvl = 0;  // shown in the upgrades tab only

    // The configuration editor shows the exponential fields only then.
    bool ShouldShowCostDeltaExtra() const { return CostBase == 0; }
};

// JSON form (<mode folder>/ConfigUpgrades.json): {"_all": [{"Id": "PassiveIncome0", every
// field of ConfigUpgrade by its name}, ...]}, one entry per upgrade in id order.
class ConfigUpgrades {
public:
    static constexpr std::string_view kFileName = "ConfigUpgrades.json";

    ConfigUpgrades() = default;
    explicit ConfigUpgrades(std::vector<ConfigUpgrade> all) : _all(std::move(all)) {}

    // Throws std::out_of_range when the asset has no entry for the id.
    ConfigUpgrade& Get(shell::EUpgradeId id) { return _all[Checked(id)]; }
    const ConfigUpgrade& Get(shell::EUpgradeId id) const { return _all[Checked(id)]; }
    int Count() const { return static_cast<int>(_all.size()); }

    void SetHoldMax_ValueBase(float value) { Get(shell::EUpgradeId::HoldMax).ValueBase = value; }
    void SetHoldMax_ValueDelta(float value) { Get(shell::EUpgradeId::HoldMax).ValueDelta = value; }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, an
    // entry count other than one per upgrade, an entry out of id order, a negative level
    // count and a HoldMax base that is not positive (the battery would hold nothing).
    static std::shared_ptr<ConfigUpgrades> FromJson(const nlohmann::json& json, std::string_view file);

private:
    std::size_t Checked(shell::EUpgradeId id) const {
        const auto index = static_cast<std::size_t>(id);
        if (index >= _all.size())
            throw std::out_of_range("ConfigUpgrades: no entry " + std::to_string(index) + " of " + std::to_string(_all.size()));
        return index;
    }

    std::vector<ConfigUpgrade> _all;
};

}  // namespace tapcast::features
