/*
 * Computes passive and tap income as a chain of cached floats, where each stage reads the result
 * of the one before. Equipment income feeds the subscriber stage, then the upgrades, and
 * RecalcFull joins that with the temporary factors and the global multiplier. The temporary
 * factors stand beside the chain: they read no earlier stage and can be recomputed alone, followed
 * by RecalcFull. A method refreshes just its own stage, so the caller has to run the later ones in
 * order.
 */
#include "features/income/Services/IncomeService.h"

#include <stdexcept>
#include <string>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

namespace {

// Turns a missing config into a logic_error that names it, so a wrong setup stops at
// initialisation and not at the first calculation. The service keeps the address of the returned
// object, which the context's shared pointer owns.
template <class T>
const T& Need(const std::shared_ptr<T>& config, const char* name) {
    if (config == nullptr) throw std::logic_error(std::string("IncomeService needs ") + name);
    return *config;
}

}  // namespace

void IncomeService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    _configMoney = &Need(configs.Money, "ConfigMoney");
    _configSubs = &Need(configs.Subs, "ConfigSubs");
    _configAdOffers = &Need(configs.AdOffers, "ConfigAdOffers");
    _configSupplies = &Need(configs.Supplies, "ConfigSupplies");
    if (!models.Game) throw std::logic_error("IncomeService needs a game model");
    _game = &*models.Game;
    _stuffsIncome = Lazy<StuffsIncomeService>(services);
    _fireboost = Lazy<FireboostService>(services);
    _upgrades = Lazy<UpgradesService>(services);
    _supplies = Lazy<SuppliesService>(services);
    _adBoosts = Lazy<AdBoostsService>(services);
    // The order matters: each stage reads fields written by an earlier call, and RecalcFull needs
    // both the upgraded values and the temporary factors.
    RecalcStuffs();
    RecalcSubs();
    RecalcUpgrades();
    RecalcTempMults();
    RecalcFull();
}

void IncomeService::RecalcStuffs() {
    StuffsIncomeService& stuffsIncome = _stuffsIncome.Inst();
    // The sums restart from zero because AddIncomeDeltas receives them as running totals, once per
    // item in the save.
    _passiveStuff = 0;
    _tapStuff = 0;
    for (const shell::ModelStuff& stuff : _game->Stuffs) {
        const shell::EStuffType type = shell::StuffIdAndTypeExt::ToType(stuff.Id);
        // Level 0 counts: its delta is the item's share before it is unlocked.
        stuffsIncome.AddIncomeDeltas(type, stuff.Lvl, _tapStuff, _passiveStuff);
    }
}

void IncomeService::RecalcSubs() {
    // With the subscriber factor switched off, the stable stage equals the equipment stage.
    _passiveStable = _passiveStuff;
    _tapStable = _tapStuff;
    if (!_configSubs->UseSubsIncomeK) return;
    // The count is raised to the configured minimum, so a new player's income is not scaled down
    // to nothing. With 50 subscribers, a minimum of 100 and a passive factor of 0.02, passive
    // income is multiplied by 0.02 * 100 = 2.
    const float subs = _game->Subs > _configSubs->SubsIncomeMinCount ? _game->Subs : _configSubs->SubsIncomeMinCount;
    _passiveStable = _passiveStuff * (_configSubs->SubsIncomePassiveK * subs);
    _tapStable = _tapStuff * (_configSubs->SubsIncomeTapK * subs);
}

void IncomeService::RecalcUpgrades() {
    UpgradesService& upgrades = _upgrades.Inst();
    _passiveUpgraded = (_passiveStable * upgrades.GetValue(shell::EUpgradeId::PassiveIncome0)) *
                       upgrades.GetValue(shell::EUpgradeId::PassiveIncome1);
    _tapUpgraded =
        (_tapStable * upgrades.GetValue(shell::EUpgradeId::TapIncome0)) * upgrades.GetValue(shell::EUpgradeId::TapIncome1);
}

void IncomeService::RecalcTempMults() {
    if (_configMoney->UseTempBoostsMultiplyIncome)
        RecalcTempMultsWithMultiply();
    else
        RecalcTempMultsWithSum();
}

// Starts from 1, the neutral factor, and multiplies in each running boost: a fireboost of 2 and a
// passive ad boost of 3 give 6. The fireboost acts on passive income alone.
void IncomeService::RecalcTempMultsWithMultiply() {
    FireboostService& fireboost = _fireboost.Inst();
    AdBoostsService& adBoosts = _adBoosts.Inst();
    SuppliesService& supplies = _supplies.Inst();
    float passive = 1;
    float tap = 1;
    if (fireboost.IsGoing()) passive *= fireboost.CurrentMult();
    if (adBoosts.IsPassiveBoostGoing()) passive *= _configAdOffers->AdBoostPassiveMult;
    if (adBoosts.IsTapBoostGoing()) tap *= _configAdOffers->AdBoostTapMult;
    passive *= supplies.IsGoing(shell::ESupplyId::PassiveIncomeBoost)
                   ? _configSupplies->Get(shell::ESupplyId::PassiveIncomeBoost).Value
                   : 1.f;
    tap *= supplies.IsGoing(shell::ESupplyId::TapIncomeBoost) ? _configSupplies->Get(shell::ESupplyId::TapIncomeBoost).Value
                                                              : 1.f;
    _passiveTempMult = passive;
    _tapTempMult = tap;
}

// Starts from 0 and adds the running boosts, so 2 and 3 give 5 where multiplying gives 6. A single
// boost of 2 gives 2 in both modes.
void IncomeService::RecalcTempMultsWithSum() {
    FireboostService& fireboost = _fireboost.Inst();
    AdBoostsService& adBoosts = _adBoosts.Inst();
    SuppliesService& supplies = _supplies.Inst();
    float passive = 0;
    float tap = 0;
    if (fireboost.IsGoing()) passive += fireboost.CurrentMult();
    if (adBoosts.IsPassiveBoostGoing()) passive += _configAdOffers->AdBoostPassiveMult;
    if (adBoosts.IsTapBoostGoing()) tap += _configAdOffers->AdBoostTapMult;
    if (supplies.IsGoing(shell::ESupplyId::PassiveIncomeBoost))
        passive += _configSupplies->Get(shell::ESupplyId::PassiveIncomeBoost).Value;
    if (supplies.IsGoing(shell::ESupplyId::TapIncomeBoost))
        tap += _configSupplies->Get(shell::ESupplyId::TapIncomeBoost).Value;
    // With nothing running both factors are 1.
    _passiveTempMult = passive < 1 ? 1 : passive;
    // The floor also lifts a sum between 0 and 1, so in this mode temporary boosts cannot lower
    // income.
    _tapTempMult = tap < 1 ? 1 : tap;
}

void IncomeService::RecalcFull() {
    _passiveFull = (_passiveTempMult * _passiveUpgraded) * _configMoney->GlobalIncomeMultiplier;
    _tapFull = (_tapTempMult * _tapUpgraded) * _configMoney->GlobalIncomeMultiplier;
    // Dividing by the ticks per second gives the share of one tick: 100 per second with 0.1 s
    // between ticks is 10 ticks, so 10 each.
    _tapFullIter = _tapFull / (1 / _configMoney->SecsBetweenTapInHold);
}

}  // namespace tapcast::features
