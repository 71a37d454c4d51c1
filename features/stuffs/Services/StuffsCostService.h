#pragma once
// Prices of equipment levels. A level's price depends on the level only, never on the item;
// prices carry the price-factor upgrade at the moment they are computed and are kept until
// that upgrade is bought (ForceUpdateAllLvlsCosts).

#include <string_view>
#include <vector>

#include "features/stuffs/Services/StuffLvlMath.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigArea;
class ConfigStuffs;
class UpgradesService;

class StuffsCostService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StuffsCostService";

    // The price of rising from lvl - 1 to lvl; for 0 the unlock price of a locked item (the
    // whole first tier); 0 beyond MaxLvl and below 0.
    float GetLvlCost(int lvl);
    // The price of the item's next purchase step: the unlock price when locked, 0 at MaxLvl.
    float GetNextLvlCost(shell::EStuffId id);
    void ForceUpdateAllLvlsCosts();
    int LvlToArea(int lvl) const { return _math.AreaOf(lvl); }
    int LvlToLvlOnArea(int lvl) const { return _math.LvlOnArea(lvl); }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    float RawCost(int lvl) const;

    const ConfigArea* _area = nullptr;
    const ConfigStuffs* _stuffs = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<UpgradesService> _upgrades;
    StuffLvlMath _math;
    std::vector<float> _cache;  // by level; 0 marks a level not priced yet
};

}  // namespace tapcast::features
