/*
 * Lets a test set up game state, grant fixed rewards and read back what a run of the reward system
 * raised. A world is used in a set order: construct it, change its models, call Start, then
 * alternate Grant and Frame. Grant queues a command in the shared signals; Frame lets the system
 * handle it, turns the resulting signals into text and closes the frame. Game() and Models() open
 * the same contexts that Start passes to the services.
 */
#pragma once
// The reward application over real services, run frame by frame as the first system of the
// main group. Each frame's effects are written out as short lines, in the order they were
// raised per kind, so a table of rewards can state what each one does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/gold/Services/GoldService.h"
#include "features/money/Services/MoneyService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/rewards/Systems/RewardsApplySystem.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/RegisterSupplies.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

// Frame and Inventory need Start first, since they reach objects that only Start creates or wires
// up. Game, Models, Grant and Pending work as soon as the world is constructed.
class RewardsWorld {
public:
    // Fills the configs and tells the registry what to build, but builds no service yet; that
    // waits for Start, which leaves a test time to change the models in between.
    RewardsWorld() {
        shell::ConfigsContext& configs = contexts.Configs();
        std::vector<ConfigUpgrade> upgrades(16);
        for (ConfigUpgrade& u : upgrades) {
            u.LvlsCount = 5;
            u.ValueBase = 1;
        }
        configs.Upgrades = std::make_shared<ConfigUpgrades>(std::move(upgrades));
        configs.Supplies = std::make_shared<ConfigSupplies>(5, std::vector<ConfigSupply>(7));
        configs.Donates = std::make_shared<ConfigDonates>();
        configs.Subs = std::make_shared<ConfigSubs>();
        configs.Subs->Stages = {{0, 100, 1}};
        registry.Register<MoneyService>();
        RegisterUpgrades(registry);
        RegisterSupplies(registry);
        registry.Register<GoldService>();
        RegisterSubscribers(registry);
        RegisterAdSkipTickets(registry);
    }

    shell::ModelGame& Game() { return *contexts.Models().Game; }
    shell::ModelsContext& Models() { return contexts.Models(); }

    // The order counts: the services are built first, the signals are injected into the system,
    // and Init then gets a context over the finished services. Before the first line runs, the
    // services pointer is null and must not be dereferenced.
    void Start() {
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{},
                                                            contexts.Configs(), contexts.Models());
        plix::PlixInjector(signals).Inject(system);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        system.Init(*systemsContext);
    }

    // Takes only fixed rewards, so a computed one has to go through MakeFixed before it gets here.
    // The returned reference is the queued command itself, so a test can set more of its fields
    // before the next Frame.
    RewardApplyCmd& Grant(std::shared_ptr<const shell::IRewardFixed> reward, shell::ESource source) {
        RewardApplyCmd& cmd = signals.Get<RewardApplyCmd>().Add();
        cmd.Reward = std::move(reward);
        cmd.Source = source;
        return cmd;
    }

    // One main-group run: the reward application, then `after` standing for the systems
    // behind it; the effects of the frame, then its end.
    std::vector<std::string> Frame(const std::function<void(RewardsWorld&)>& after = {}) {
        system.Run();
        // The events are copied before the callback runs, so `after` can read them, while any it
        // raises itself stay out of `applied`.
        applied.clear();
        for (const RewardAppliedEvent& e : signals.Get<RewardAppliedEvent>()) applied.push_back(e);
        // Runs before the lines are built, so signals raised by the callback are listed with those
        // of the reward system. An empty function tests false and is skipped.
        if (after) after(*this);
        // Kinds follow the order of these loops, not the order of raising: gold raised before
        // money still gives the money line first.
        std::vector<std::string> out;
        for (const auto& e : signals.Get<shell::MoneyChangedEvent>())
            out.push_back(fmt::format("money {} {} {}", e.Delta, e.IsReward ? "reward" : "earned", plix::EnumToString(e.Source)));
        for (const auto& e : signals.Get<shell::GoldChangedEvent>())
            out.push_back(fmt::format("gold {} {}", e.Delta, plix::EnumToString(e.Source)));
        for (const auto& e : signals.Get<SubsChangedEvent>()) out.push_back(fmt::format("subs {}", e.delta));
        for (const auto& e : signals.Get<AdSkipTicketChangedEvent>())
            out.push_back(fmt::format("tickets {} {}", e.Delta, plix::EnumToString(e.Source)));
        for (const auto& e : signals.Get<SupplyUseCmd>()) out.push_back(fmt::format("use {}", plix::EnumToString(e.Id)));
        for (const auto& e : signals.Get<SupplyApplyCmd>())
            out.push_back(fmt::format("apply {} {} {}", plix::EnumToString(e.Id), e.Value, e.Duration));
        for (const auto& e : signals.Get<AdBoostStartCmd>())
            out.push_back(fmt::format("adboost {} {}", e.IsTapBoost ? "tap" : "passive", e.Duration));
        for (const auto& e : signals.Get<FireboostStartCmd>()) out.push_back(fmt::format("fireboost {} {}", e.Mult, e.Duration));
        for (const auto& e : signals.Get<StuffPurchaseCmd>())
            out.push_back(fmt::format("stuff {} {}{}", plix::EnumToString(e.Id), e.LvlCount, e.isIAPPurchase ? " free" : ""));
        // Comes last because the loops above read the signals of the frame that ends here.
        signals.OnFrameEnd();
        return out;
    }

    int Pending() { return signals.Get<RewardApplyCmd>().Count(); }
    int Inventory(shell::ESupplyId id) { return services->Get<SuppliesService>().GetCount(id); }
    plix::PlixSignalsContext& Signals() { return signals; }

    std::vector<RewardAppliedEvent> applied;  // the events of the last frame

private:
    // Members are destroyed in reverse order of declaration, so systemsContext goes before the
    // services it was built on, and the system before the signals injected into it. Keep that
    // order when adding fields.
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    RewardsApplySystem system;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
