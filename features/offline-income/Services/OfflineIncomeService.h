#pragma once
// Income earned while the game was closed.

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

class OfflineIncomeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "OfflineIncomeService";

    // The money the player would earn offline over `secs` seconds in the current area, by the
    // area's offline pieces and the passive income, without multipliers. Reads state only.
    float GetMoneyRewardForSecs(float secs);

protected:
    // Keeps the configs and the game model; the services are looked up on first use.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigOffline* _config = nullptr;
    const ConfigAdOffers* _adOffers = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<IncomeService> _income;
    Lazy<AreaService> _area;
    Lazy<AdBoostsService> _adBoosts;
};

}  // namespace tapcast::features
