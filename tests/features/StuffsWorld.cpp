/*
 * Puts the equipment services and their three systems into a world that a test steps one frame at
 * a time. The constructor fills the configs and registers the services, Start builds them and
 * wires the systems to the shared signals, and Frame turns the commands it is given into a copied
 * record of events. Buy and RaiseFree are a Frame with one command, so they too need Start first.
 */
#include "tests/features/StuffsWorld.h"

#include "framework/systems/PlixInjector.h"

namespace tapcast::features::test {

// The table is indexed by EUpgradeId, so its 16 slots must reach past StuffsCost. A base of 1 with
// a multiplying delta of 0.5 gives price factors of 1, 0.5, 0.25.
std::shared_ptr<ConfigUpgrades> NeutralUpgradesConfig() {
    std::vector<ConfigUpgrade> all(16);
    for (ConfigUpgrade& u : all) {
        u.LvlsCount = 10;
        u.CostBase = 10;
        u.CostDelta = 10;
        u.ValueBase = 1;
        u.ValueDelta = 0;
    }
    ConfigUpgrade& cost = all[static_cast<std::size_t>(shell::EUpgradeId::StuffsCost)];
    cost.IsValueDeltaMultiplying = true;
    cost.ValueDelta = 0.5f;
    return std::make_shared<ConfigUpgrades>(std::move(all));
}

StuffsWorld::StuffsWorld() {
    SetSmallStuffsConfigs(Configs());
    Configs().Upgrades = NeutralUpgradesConfig();
    RegisterStuffsNeighbours(registry);
    registry.Register<StuffsService>();
    registry.Register<StuffsIncomeService>();
    registry.Register<StuffsCostService>();
    registry.Register<StuffsPurchasingStateService>();
}

StuffsWorld::~StuffsWorld() = default;

void StuffsWorld::Start() {
    // The services come first because the systems' context is built over them; each system has its
    // signals injected before Init.
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
    plix::PlixInjector injector(signals);
    injector.Inject(bulkSwitch);
    injector.Inject(purchase);
    injector.Inject(purchasingState);
    systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    bulkSwitch.Init(*systemsContext);
    purchase.Init(*systemsContext);
    purchasingState.Init(*systemsContext);
}

StuffsFrame StuffsWorld::Frame(const std::function<void(plix::PlixSignalsContext&)>& add) {
    // The default `add` is an empty std::function, and calling that would throw.
    if (add) add(signals);
    bulkSwitch.Run();
    purchase.Run();
    purchasingState.Run();
    StuffsFrame frame;
    // Events are copied after the third system has run and before OnFrameEnd, so the caller keeps
    // them past the frame.
    for (const auto& e : signals.Get<StuffPurchasedEvent>()) frame.purchased.push_back(e);
    for (const auto& e : signals.Get<shell::MoneyChangedEvent>()) frame.moneyDeltas.push_back(e.Delta);
    for (const auto& e : signals.Get<StuffPostponedUpgradeCmd>()) frame.postponed.push_back(e);
    for (const auto& e : signals.Get<StuffPurchaseReadyChangedEvent>()) frame.readyChanged.push_back(e.Id);
    frame.bulkSwitched = signals.Get<StuffsBulkModeSwitchedEvent>().Count();
    signals.OnFrameEnd();
    return frame;
}

StuffsFrame StuffsWorld::Buy(shell::EStuffId id, int count, bool gift) {
    return Frame([&](plix::PlixSignalsContext& s) {
        StuffPurchaseCmd& cmd = s.Get<StuffPurchaseCmd>().Add();
        cmd.Id = id;
        cmd.LvlCount = count;
        cmd.isIAPPurchase = gift;
    });
}

StuffsFrame StuffsWorld::RaiseFree(shell::EStuffId id, int target) {
    return Frame([&](plix::PlixSignalsContext& s) {
        StuffPurchaseFreeCmd& cmd = s.Get<StuffPurchaseFreeCmd>().Add();
        cmd.Id = id;
        cmd.TargetLvl = target;
    });
}

void StuffsWorld::PostponeTierUpgrades(shell::EStuffId id) {
    ConfigStuffs::ConfigDelayedStuffUpgradePair pair;
    pair.StuffId = id;
    pair.Config.TierUpgradeDurationBase = 60;
    pair.Config.TierUpgradeDurationLevelK = {1};
    pair.Config.TierUpgradeDurationAreaK = {1, 2, 3};
    pair.Config.RVDecreaseDurationBase = 10;
    pair.Config.RVViewDurationDecreaseAmountK = {1};
    Configs().Stuffs->SetDelayedUpgradesConfig({pair});
    Configs().Stuffs->IsDelayedUpgradesFeatureEnabled = true;
}

// Levels go straight into the save, past the purchase system, so the cached states are refreshed
// here, which needs the services from Start. A shorter list leaves the remaining items alone; a
// longer one would index past the end.
void StuffsWorld::SetLevels(const std::vector<int>& lvls) {
    for (std::size_t i = 0; i < lvls.size(); ++i) Game().Stuffs[i].Lvl = lvls[i];
    State().ForceUpdateAllStates();
}

}  // namespace tapcast::features::test
