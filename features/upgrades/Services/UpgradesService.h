#pragma once
// The upgrades: their saved levels and, per id, the cached gold price of the next level,
// the current value and the maxed flag. GetValue is the one way features read an upgrade's
// effect; an upgrade never bought has its configured base value.

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigUpgrade;
class ConfigUpgrades;

class UpgradesService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "UpgradesService";

    int GetLvl(shell::EUpgradeId id) const;
    // The gold price of the step from the current level to the next.
    int GetCost(shell::EUpgradeId id) const { return _costsByIds.at(Index(id)); }
    float GetValue(shell::EUpgradeId id) const { return _valuesByIds.at(Index(id)); }
    int IdsCount() const;

    struct PurchaseReadiness {
        bool IsReady = false;
        bool IsLvlMax = false;
    };
    PurchaseReadiness IsPurchaseReady(shell::EUpgradeId id) const;
    // Enough gold for the cached price, and not maxed.
    bool IsPurchaseReadyImpl(shell::EUpgradeId id) const;
    int GetPurchaseReadyCount() const;
    // The lowest ready id; false with id 0 when none is.
    bool TryGetFistPurchaseReady(shell::EUpgradeId& id) const;

    void UpdateCost(shell::EUpgradeId id);
    void UpdateValue(shell::EUpgradeId id);
    void UpdateMaxLvlReached(shell::EUpgradeId id);
    void AddLvlWithCostAndValueUpdate(shell::EUpgradeId id);

    // The price and value formulas at a level, for the caches and the tab's previews.
    static int CostAt(const ConfigUpgrade& config, int lvl);
    static float ValueAt(const ConfigUpgrade& config, int lvl);

protected:
    // Makes the saved levels fit the upgrade ids, then fills the three caches.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    static std::size_t Index(shell::EUpgradeId id) { return static_cast<std::size_t>(id); }

    const ConfigUpgrades* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    std::vector<int> _costsByIds;
    std::vector<float> _valuesByIds;
    std::vector<bool> _maxLvlReachedByIds;
};

}  // namespace tapcast::features
