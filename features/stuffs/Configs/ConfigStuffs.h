#pragma once
// The equipment settings of an A/B mode (ConfigsContext::Stuffs): the income curve, the
// per-area price fields, the screens' switches, the ad-for-stuff offer and the postponed
// tier upgrades. Values come with the mode's asset; the class gives none of its own. Remote
// tuning forces postponed tier upgrades on and then lets its key decide.
//
// JSON form (<mode folder>/ConfigStuffs.json): every field below by its name;
// "IncomeTapRatios" holds one ratio per equipment type; "DelayedUpgrades" is a list of
// {"StuffId": "<EStuffId name>", "Config": {the fields of ConfigDelayedStuffUpgrade}}.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/stuffs/Configs/ConfigDelayedStuffUpgrade.h"
#include "framework/values/SafeEnum.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"

namespace tapcast::features {

class ConfigArea;

class ConfigStuffs {
public:
    static constexpr std::string_view kFileName = "ConfigStuffs.json";

    struct ConfigDelayedStuffUpgradePair {
        plix::SafeEnum<shell::EStuffId> StuffId;  // a name that does not parse reads as House
        ConfigDelayedStuffUpgrade Config;
    };

    float IncomeDelta = 0;                 // the income curve's step, and its value at level 1
    std::array<float, 4> IncomeTapRatios{};  // per EStuffType: share of an item's income paid by taps
    bool IsBulkModeAvailable = false;
    bool IsIndicatorBulkModeOn = false;
    int IndicatorMaxLvlForForceIndication = 0;
    int IndicatorMinLvlsInBulk = 0;
    int IndicatorSecsBeforeForce = 0;
    std::vector<float> CostBasePerArea;        // additive base of a level's price
    std::vector<float> CostPowKPerArea;        // base of the price's power term
    std::vector<float> CostSumKPerArea;        // slope of the price's linear term
    std::vector<float> CostTierMultPerArea;    // tier multiplier of prices
    std::vector<float> IncomeTierMultPerArea;  // tier multiplier of income steps
    float VisualIncomePercentBase = 0;

    bool IsPurchaseForAdAvailable = false;
    int PurchaseForAdStartArea = 0;
    float PurchaseForAdStartAreaProgress = 0;
    int PurchaseForAdLvlsTillNextTierMin = 0;
    int PurchaseForAdLvlsTillNextTierMax = 0;
    float PurchaseForAdIntervalSecs = 0;
    float PurchaseForAdIntervalSecsAfterNoAdsFull = 0;
    float PurchaseForAdFullIncomeSecsThreshold = 0;
    float PurchaseForAdSecsToDenyWhenClosed = 0;

    bool IsDelayedUpgradesFeatureEnabled = false;  // tier upgrades wait on a timer

    const std::vector<ConfigDelayedStuffUpgradePair>& DelayedUpgradesConfig() const { return _delayedUpgradesConfig; }
    void SetDelayedUpgradesConfig(std::vector<ConfigDelayedStuffUpgradePair> pairs) {
        _delayedUpgradesConfig = std::move(pairs);
        _delayedStuffUpgrades.reset();
    }

    // The postponement settings by item, built on first access in list order (the first pair
    // of an item wins). An item without an entry never postpones.
    const std::map<shell::EStuffId, ConfigDelayedStuffUpgrade>& DelayedStuffUpgrades() const;
    // The item's entry, or nullptr.
    const ConfigDelayedStuffUpgrade* FindDelayedStuffUpgrade(shell::EStuffId id) const;

    float TapRatio(shell::EStuffType type) const { return IncomeTapRatios.at(static_cast<std::size_t>(type)); }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field and
    // for a per-area array without `areasCount` entries (areasCount below 0: the arrays need
    // only agree with each other; Validate checks them against the areas later).
    static std::shared_ptr<ConfigStuffs> FromJson(const nlohmann::json& json, std::string_view file, int areasCount);

    // One line naming the file and the first field that does not fit `area`: a per-area
    // array (the postponements' area factors included) without one entry per area, an
    // ad-for-equipment minimum of levels below 1 or above its maximum, or a level whose price
    // is not above 0. Empty when everything fits.
    std::string Validate(const ConfigArea& area) const;

    // The price of rising from lvl - 1 to lvl (lvl at least 1) before the price-factor upgrade.
    float RawLvlCost(const ConfigArea& area, int lvl) const;

private:
    // The per-area arrays by field name.
    std::array<std::pair<const char*, const std::vector<float>*>, 5> PerAreaArrays() const {
        return {{{"CostBasePerArea", &CostBasePerArea},
                 {"CostPowKPerArea", &CostPowKPerArea},
                 {"CostSumKPerArea", &CostSumKPerArea},
                 {"CostTierMultPerArea", &CostTierMultPerArea},
                 {"IncomeTierMultPerArea", &IncomeTierMultPerArea}}};
    }

    std::vector<ConfigDelayedStuffUpgradePair> _delayedUpgradesConfig;
    mutable std::optional<std::map<shell::EStuffId, ConfigDelayedStuffUpgrade>> _delayedStuffUpgrades;
};

// For the mode loader's json.get<ConfigStuffs>(): FromJson under kFileName, the per-area
// arrays checked against the areas by Validate.
void from_json(const nlohmann::json& json, ConfigStuffs& config);

}  // namespace tapcast::features
