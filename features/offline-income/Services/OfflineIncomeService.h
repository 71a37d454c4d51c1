#pragma once
// Income earned while the game was closed. The seconds away are kept in the save
// (ModelGame.OfflineCachedSecs) until paid; their money, the gold price of the gold
// multiplier and the due boost gift are kept in memory and rebuilt from the saved seconds
// at every start, so a payout pending across a restart keeps its money and its gold price.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdBoostsService;
class AreaService;
class ConfigAdOffers;
class ConfigOffline;
class IncomeService;
class RewardsService;

class OfflineIncomeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "OfflineIncomeService";

    // Seconds gathered and not yet paid (after the cap); above 0 a payout is pending.
    float CachedOfflineSecs() const;
    void SetCachedOfflineSecs(float secs);
    // Money owed for the pending seconds, before any multiplier.
    float CachedMoney() const { return _cachedMoney; }
    void SetCachedMoney(float money) { _cachedMoney = money; }
    // Gold price of the gold multiplier, set at each arrival; kept after a payout.
    int CachedGoldMultCost() const { return _cachedGoldMultCost; }
    void SetCachedGoldMultCost(int cost) { _cachedGoldMultCost = cost; }
    // The boost gift is due and its screen comes first.
    bool IsBoostCached() const { return _isBoostCached; }
    void SetBoostCached(bool value) { _isBoostCached = value; }

    // One arrival of seconds: added to the pending ones and priced by itself, from the first
    // piece of the area's table; the gold price and the boost gift follow.
    void AddOfflineSecs(float secs);

    // The money the player would earn offline over `secs` seconds in the current area, by the
    // area's offline pieces and the passive income, without multipliers. Reads state only.
    float GetMoneyRewardForSecs(float secs);

    // The gift was given for the pending seconds.
    void SetBoostGiven();
    // The pending payout is done: no seconds, no money, no gift.
    void ClearOfflineSecs();

protected:
    // Keeps the configs and the game model. Pending seconds from the save are priced as one
    // arrival; a saved count that is not a finite number of 0 or more is dropped with a warning.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    // The gold price and the boost gift for the pending seconds as they stand.
    void UpdateGoldCostAndBoost();

    const ConfigOffline* _config = nullptr;
    const ConfigAdOffers* _adOffers = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<IncomeService> _income;
    Lazy<AreaService> _area;
    Lazy<RewardsService> _rewards;
    Lazy<AdBoostsService> _adBoosts;

    float _cachedMoney = 0;
    int _cachedGoldMultCost = 0;
    bool _isBoostCached = false;
};

}  // namespace tapcast::features
