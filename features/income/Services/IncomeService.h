#pragma once
// The income chain: equipment income, then the subscriber factor (stable), the permanent
// upgrades (upgraded), the running temporary boosts and the global factor (full). Each stage
// is built from the one before; whoever recomputes a stage recomputes every later one up to
// RecalcFull. Nothing of it is saved: it is rebuilt from the save at every start.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdBoostsService;
class ConfigAdOffers;
class ConfigMoney;
class ConfigSubs;
class ConfigSupplies;
class FireboostService;
class StuffsIncomeService;
class SuppliesService;
class UpgradesService;

class IncomeService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "IncomeService";

    float PassiveStable() const { return _passiveStable; }
    float TapStable() const { return _tapStable; }
    float PassiveUpgraded() const { return _passiveUpgraded; }
    float TapUpgraded() const { return _tapUpgraded; }
    // Money of one passive period, and tap money per second of holding.
    float PassiveFull() const { return _passiveFull; }
    float TapFull() const { return _tapFull; }
    // Tap money of one hold tick.
    float TapFullIter() const { return _tapFullIter; }

    void RecalcStuffs();
    void RecalcSubs();
    void RecalcUpgrades();
    // Multiplies or adds the running boosts, as ConfigMoney.UseTempBoostsMultiplyIncome says.
    void RecalcTempMults();
    void RecalcTempMultsWithMultiply();
    void RecalcTempMultsWithSum();
    void RecalcFull();

protected:
    // Takes the four configs and the save, then computes the whole chain (no event).
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigMoney* _configMoney = nullptr;
    const ConfigSubs* _configSubs = nullptr;
    const ConfigAdOffers* _configAdOffers = nullptr;
    const ConfigSupplies* _configSupplies = nullptr;
    shell::ModelGame* _game = nullptr;

    Lazy<StuffsIncomeService> _stuffsIncome;
    Lazy<FireboostService> _fireboost;
    Lazy<UpgradesService> _upgrades;
    Lazy<SuppliesService> _supplies;
    Lazy<AdBoostsService> _adBoosts;

    float _passiveStuff = 0;
    float _tapStuff = 0;
    float _passiveStable = 0;
    float _tapStable = 0;
    float _passiveUpgraded = 0;
    float _tapUpgraded = 0;
    float _passiveTempMult = 1;
    float _tapTempMult = 1;
    float _passiveFull = 0;
    float _tapFull = 0;
    float _tapFullIter = 0;
};

}  // namespace tapcast::features
