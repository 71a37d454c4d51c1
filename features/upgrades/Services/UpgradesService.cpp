/*
 * Computes price, value and maxed flag from an upgrade's config and saved level, and keeps them in
 * three vectors indexed by id. InitImpl fills them, and the getters and readiness checks then read
 * the caches, while gold and levels are read live from the game model. A change to a level or to
 * the config shows up only after the matching Update call. Ids outside the vectors throw
 * std::out_of_range through at().
 */
#include "features/upgrades/Services/UpgradesService.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesHelper.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void UpgradesService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (configs.Upgrades == nullptr) throw std::logic_error("UpgradesService needs ConfigUpgrades");
    if (!models.Game) throw std::logic_error("UpgradesService needs a game model");
    _config = configs.Upgrades.get();
    // Points into the models context, so the game model must stay in place for as long as the
    // service is used.
    _game = &*models.Game;
    UpgradesHelper::CreateUpgradesModel(_game->Upgrades);
    const auto count = static_cast<std::size_t>(_config->Count());
    _costsByIds.assign(count, 0);
    _valuesByIds.assign(count, 0.f);
    _maxLvlReachedByIds.assign(count, false);
    for (std::size_t i = 0; i < _game->Upgrades.size() && i < count; ++i) {
        const auto id = static_cast<shell::EUpgradeId>(i);
        UpdateCost(id);
        UpdateValue(id);
        UpdateMaxLvlReached(id);
    }
}

int UpgradesService::GetLvl(shell::EUpgradeId id) const { return _game->Upgrades.at(Index(id)).Lvl; }

int UpgradesService::IdsCount() const { return _config->Count(); }

// Linear with base 100 and delta 50: level 2 costs 50 * 2 + 100 = 200. Exponential with delta 2,
// multiplier 10 and offset 5: level 0 costs (2 - 1) * 10 + 5 = 15 and level 2 costs (8 - 1) * 10 +
// 5 = 75. The exponent is level + 1, because with the level itself the first price would be the
// bare offset.
int UpgradesService::CostAt(const ConfigUpgrade& config, int lvl) {
    const auto l = static_cast<float>(lvl);
    const float x = config.CostBase != 0
                        ? config.CostDelta * l + static_cast<float>(config.CostBase)
                        : (std::pow(config.CostDelta, l + 1.f) - 1.f) * config.CostExtraMult + config.CostExtraOffset;
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(x)));
}

// With base 10 and delta 2, level 3 gives 10 * 8 = 80 when multiplying and 10 + 6 = 16 when
// adding. Level 0 gives the base either way.
float UpgradesService::ValueAt(const ConfigUpgrade& config, int lvl) {
    const auto l = static_cast<float>(lvl);
    return config.IsValueDeltaMultiplying ? config.ValueBase * std::pow(config.ValueDelta, l)
                                          : config.ValueBase + config.ValueDelta * l;
}

void UpgradesService::UpdateCost(shell::EUpgradeId id) { _costsByIds.at(Index(id)) = CostAt(_config->Get(id), GetLvl(id)); }

void UpgradesService::UpdateValue(shell::EUpgradeId id) {
    _valuesByIds.at(Index(id)) = ValueAt(_config->Get(id), GetLvl(id));
}

void UpgradesService::UpdateMaxLvlReached(shell::EUpgradeId id) {
    // Uses >= so that a saved level above a since lowered maximum still counts as maxed.
    _maxLvlReachedByIds.at(Index(id)) = GetLvl(id) >= _config->Get(id).LvlsCount;
}

void UpgradesService::AddLvlWithCostAndValueUpdate(shell::EUpgradeId id) {
    // The level goes up first, because the three updates below read it back through GetLvl.
    _game->Upgrades.at(Index(id)).Lvl += 1;
    UpdateCost(id);
    UpdateValue(id);
    UpdateMaxLvlReached(id);
}

bool UpgradesService::IsPurchaseReadyImpl(shell::EUpgradeId id) const {
    // Gold equal to the price is enough.
    return _game->Gold >= GetCost(id) && !_maxLvlReachedByIds.at(Index(id));
}

UpgradesService::PurchaseReadiness UpgradesService::IsPurchaseReady(shell::EUpgradeId id) const {
    return {IsPurchaseReadyImpl(id), _maxLvlReachedByIds.at(Index(id))};
}

int UpgradesService::GetPurchaseReadyCount() const {
    int count = 0;
    for (std::size_t i = 0; i < _costsByIds.size(); ++i)
        if (IsPurchaseReadyImpl(static_cast<shell::EUpgradeId>(i))) ++count;
    return count;
}

bool UpgradesService::TryGetFistPurchaseReady(shell::EUpgradeId& id) const {
    for (std::size_t i = 0; i < _costsByIds.size(); ++i) {
        if (IsPurchaseReadyImpl(static_cast<shell::EUpgradeId>(i))) {
            id = static_cast<shell::EUpgradeId>(i);
            return true;
        }
    }
    id = static_cast<shell::EUpgradeId>(0);
    return false;
}

}  // namespace tapcast::features
