/*
 * Builds a small game world in which tests can watch money and income change one frame at a time.
 * The config functions fill a context with simple numbers, and the IncomeWorld constructor puts
 * them in place and registers the services without creating them. Start then creates the services
 * from the configs and the save and connects the systems to them and to the shared signals. Frame
 * advances the clock, runs the systems, copies out what they added and clears the signals. The
 * service getters and Frame work only after Start, while Configs and Game can be used before it.
 */
#pragma once
// Money and the income chain over real services, with their systems and the time system run
// frame by frame in their main-group order (passive pay, tap pay, income, time). Configs and
// the save may be changed before Start; the small equipment configs make every item's share
// of a level easy to work out.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/income/Services/IncomeService.h"
#include "features/income/Systems/IncomeSystem.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/money/Services/MoneyService.h"
#include "features/money/Systems/MoneyPassiveSystem.h"
#include "features/money/Systems/MoneyTapHoldSystem.h"
#include "features/stuffs/Services/StuffsHelper.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/RegisterSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/signals/IncomeChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/time/TimeSystem.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/frame/FrameHost.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

// Every upgrade at value 1 and level 0; each income upgrade doubles its value per level.
inline std::shared_ptr<ConfigUpgrades> IncomeUpgradesConfig() {
    // Indexed by EUpgradeId, with the same numbers for every upgrade.
    std::vector<ConfigUpgrade> all(16);
    for (ConfigUpgrade& u : all) {
        u.LvlsCount = 5;
        u.CostBase = 10;
        u.CostDelta = 5;
        // Makes the delta a factor instead of an addition: levels 0 to 3 give 1, 2, 4 and 8.
        u.IsValueDeltaMultiplying = true;
        u.ValueBase = 1;
        u.ValueDelta = 2;
    }
    return std::make_shared<ConfigUpgrades>(std::move(all));
}

// Income boosts of value 2 (tap) and 3 (passive, unless given), running 10 s a use.
inline std::shared_ptr<ConfigSupplies> IncomeSuppliesConfig(float passiveBoostValue = 3) {
    // Indexed by ESupplyId. The other supplies get 1.5, a factor that would be noticed if one of
    // them slipped into the income.
    std::vector<ConfigSupply> all(7);
    for (ConfigSupply& s : all) {
        s.CostSingle = 5;
        s.CostBulk = 20;
        s.DurationSecs = 10;
        s.Value = 1.5f;
    }
    all[static_cast<std::size_t>(shell::ESupplyId::TapIncomeBoost)].Value = 2;
    all[static_cast<std::size_t>(shell::ESupplyId::PassiveIncomeBoost)].Value = passiveBoostValue;
    return std::make_shared<ConfigSupplies>(5, std::move(all));
}

// The equipment configs come first because they also provide the money config that is changed
// here.
inline void SetIncomeConfigs(shell::ConfigsContext& configs) {
    SetSmallStuffsConfigs(configs);
    ConfigMoney& money = *configs.Money;
    money.SecsBetweenPassive = 1;
    // As long as one frame of IncomeWorld, so a hold tick fits a frame exactly.
    money.SecsBetweenTapInHold = 0.25f;
    money.HoldDurationMax = 10;
    money.BatteryDrainSpeedMultiplier = 1;
    money.UseTempBoostsMultiplyIncome = true;
    money.GlobalIncomeMultiplier = 1;
    configs.Upgrades = IncomeUpgradesConfig();
    configs.Supplies = IncomeSuppliesConfig();
    configs.Subs = std::make_shared<ConfigSubs>();
    configs.AdOffers = std::make_shared<ConfigAdOffers>();
    // The boosts have different factors (5 and 7 for ads, 3 and 2 for supplies), so a wrong
    // product shows which one was left out or added.
    configs.AdOffers->AdBoostPassiveMult = 5;
    configs.AdOffers->AdBoostTapMult = 7;
}

// What the systems added in one frame.
struct IncomeFrame {
    std::vector<shell::MoneyChangedEvent> money;
    int incomeChanged = 0;
};

// Owns everything a run needs, so each test case can make a new world and start from the same
// state.
class IncomeWorld {
public:
    // Frames of a quarter second, exact in binary.
    static constexpr double kDelta = 0.25;

    IncomeWorld() : host(Settings()) {
        SetIncomeConfigs(Configs());
        // Gives the save its equipment entries now, so tests can set levels before Start.
        Game().Stuffs = StuffsHelper::CreateStuffsModel();
        // From here on services are only registered; creating them waits for Start, so they see
        // the configs and save as the test left them.
        shell::RegisterShellServices(registry);
        registry.Register<MoneyService>();
        registry.Register<StuffsIncomeService>();
        RegisterFireboost(registry);
        RegisterUpgrades(registry);
        RegisterSupplies(registry);
        registry.Register<IncomeService>();
        RegisterAdBoosts(registry);
    }

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }

    // Call it once, after the configs and the save are set up; changes the services read at
    // creation have no effect later without a recalculation.
    void Start() {
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(),
                                                            contexts.Models());
        // The systems share one signals context, through which the event one of them adds reaches
        // those that run after it. They are injected before their Init.
        plix::PlixInjector injector(signals);
        injector.Inject(passive);
        injector.Inject(tapHold);
        injector.Inject(income);
        injector.Inject(time);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        // Points at the world's own configs rather than a copy, so the systems and the tests look
        // at the same object.
        systemsContext->configs = &Configs();
        passive.Init(*systemsContext);
        tapHold.Init(*systemsContext);
        income.Init(*systemsContext);
        time.Init(*systemsContext);
    }

    // `before` adds what systems ahead of the passive pay would have added; `beforeIncome`
    // what systems between the tap pay and the income system would have added.
    IncomeFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& before = {},
                      const std::function<void(plix::PlixSignalsContext&)>& beforeIncome = {}) {
        // The time of the new frame has to be set before the systems run, since they work with its
        // length.
        host.Step();
        if (before) before(signals);
        passive.Run();
        tapHold.Run();
        if (beforeIncome) beforeIncome(signals);
        income.Run();
        time.Run();
        // The events are collected after the last system and before OnFrameEnd, which empties the
        // signals.
        IncomeFrame frame;
        for (const auto& e : signals.Get<shell::MoneyChangedEvent>()) frame.money.push_back(e);
        frame.incomeChanged = signals.Get<shell::IncomeChangedEvent>().Count();
        // Without this the next frame would meet the same events again and react twice.
        signals.OnFrameEnd();
        return frame;
    }

    void SetTimeScale(double scale) { host.SetTimeScale(scale); }

    IncomeService& Income() { return services->Get<IncomeService>(); }
    MoneyService& Money() { return services->Get<MoneyService>(); }
    FireboostService& Fireboost() { return services->Get<FireboostService>(); }
    SuppliesService& Supplies() { return services->Get<SuppliesService>(); }
    UpgradesService& Upgrades() { return services->Get<UpgradesService>(); }
    StuffsIncomeService& StuffsIncome() { return services->Get<StuffsIncomeService>(); }
    plix::PlixSignalsContext& Signals() { return signals; }

    // The equipment income of the saved levels, summed as the chain sums it.
    std::pair<float, float> StuffsIncomeByHand() {
        float passiveSum = 0;
        float tapSum = 0;
        // Goes item by item and level by level. The order matters for floats, as the tests compare
        // the sums for exact equality.
        for (const shell::ModelStuff& stuff : Game().Stuffs) {
            const shell::EStuffType type = shell::StuffIdAndTypeExt::ToType(stuff.Id);
            // Level 0 has income too, so an item at level 7 adds eight parts, from 0 to 7.
            for (int lvl = 0; lvl <= stuff.Lvl; ++lvl) {
                tapSum += StuffsIncome().GetIncomeDeltaTap(type, lvl);
                passiveSum += StuffsIncome().GetIncomeDeltaPassive(type, lvl);
            }
        }
        return {passiveSum, tapSum};
    }

private:
    // Static because the constructor calls it to build the host, before the other members exist.
    // The simulated delta makes every frame last kDelta, whatever the real time taken.
    static platform::FrameHostSettings Settings() {
        platform::FrameHostSettings settings;
        settings.simulatedDelta = kDelta;
        return settings;
    }

    // Members are destroyed in reverse order, so the systems' context goes before the services it
    // refers to, and those go before the signals' neighbours above them: the registry and the
    // contexts they were made from.
    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    // A pointer because the services are created in Start, not with the world; it is null until
    // then.
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    MoneyPassiveSystem passive;
    MoneyTapHoldSystem tapHold;
    IncomeSystem income;
    shell::TimeSystem time;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
