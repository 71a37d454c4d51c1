/*
 * Prices equipment levels on demand and keeps each result by level. A request goes through the
 * cache, then to the config's formula, then through the price-factor upgrade. Kept prices hold the
 * factor of their time, so a change of it needs ForceUpdateAllLvlsCosts.
 */
#include "features/stuffs/Services/StuffsCostService.h"

#include <algorithm>
#include <cstddef>

#include "features/stuffs/Services/StuffsConfigRefs.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

void StuffsCostService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                 shell::ServicesContext& services) {
    _area = &detail::NeedAreaConfig(configs, "StuffsCostService");
    _stuffs = &detail::NeedStuffsConfig(configs, "StuffsCostService");
    _game = &detail::NeedGame(models, "StuffsCostService");
    _upgrades = Lazy<UpgradesService>(services);
    _math = StuffLvlMath::Of(*_area);
    // One slot more than MaxLvl, so that both 0 (the unlock price) and MaxLvl are valid indexes.
    _cache.assign(static_cast<std::size_t>(_math.MaxLvl + 1), 0.f);
}

float StuffsCostService::GetLvlCost(int lvl) {
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= _cache.size()) return 0;
    float& cached = _cache[static_cast<std::size_t>(lvl)];
    if (cached > 0) return cached;
    // With 25 levels in a tier this adds the prices of levels 1 to 25. The nested calls fill other
    // slots without resizing the cache, so the reference stays valid.
    if (lvl == 0) {
        float sum = 0;
        for (int l = 1; l <= _area->LvlsInTier; ++l) sum += GetLvlCost(l);
        cached = sum;
        return sum;
    }
    cached = RawCost(lvl) * _upgrades.Inst().GetValue(shell::EUpgradeId::StuffsCost);
    return cached;
}

float StuffsCostService::RawCost(int lvl) const { return _stuffs->RawLvlCost(*_area, lvl); }

float StuffsCostService::GetNextLvlCost(shell::EStuffId id) {
    const int lvl = _game->Stuffs[static_cast<std::size_t>(id)].Lvl;
    if (lvl == 0) return GetLvlCost(0);
    return GetLvlCost(lvl + 1);  // MaxLvl + 1 is beyond the cache: 0
}

void StuffsCostService::ForceUpdateAllLvlsCosts() { std::fill(_cache.begin(), _cache.end(), 0.f); }

}  // namespace tapcast::features
