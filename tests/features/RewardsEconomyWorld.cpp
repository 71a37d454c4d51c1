/*
 * Builds a small game economy from real services and runs its systems one frame at a time, turning
 * what each frame signalled into short text lines that tests compare. The constructor fills the
 * configs and registers the services, `Start` creates them and wires the systems, and `Frame` then
 * advances time, adds the test's signals, runs the systems in order and reads the signal pools.
 * Changes to configs or the save belong between construction and `Start`. One random stream is
 * shared by the reward and subscriber services and the piggy system, so the order of their draws
 * affects the results.
 */
#include "tests/features/RewardsEconomyWorld.h"

#include <fmt/format.h>

#include "features/ad-boosts/Commands/AdBoostStartCmd.h"
#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketChangedEvent.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-stuff/RegisterAdStuff.h"
#include "features/area/RegisterArea.h"
#include "features/area/Services/AreaService.h"
#include "features/area/Systems/AreaProgressSystem.h"
#include "features/area/Systems/AreaRelocateSystem.h"
#include "features/area/Systems/AreaRewardSystem.h"
#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/gold/Events/PiggyPurchasedEvent.h"
#include "features/gold/Services/GoldService.h"
#include "features/gold/Systems/PiggySystem.h"
#include "features/income/Services/IncomeService.h"
#include "features/income/Systems/IncomeSystem.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/no-ads-full/RegisterNoAdsFull.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Systems/RewardsApplySystem.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsHelper.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Events/SubsNextStageEvent.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/Systems/SubsApplyStageRewardSystem.h"
#include "features/subscribers/Systems/SubsGenSystem.h"
#include "features/subscribers/Systems/SubsStageSystem.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/RegisterSupplies.h"
#include "features/tap-hold/RegisterTapHold.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tap-hold/Systems/TapHoldSystem.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "features/upgrades/Systems/UpgradesPurchaseSystem.h"
#include "framework/systems/PlixInjector.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "game/shell/time/TimeService.h"
#include "tests/features/PiggyTestConfigs.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {

namespace {

platform::FrameHostSettings Settings() {
    platform::FrameHostSettings settings;
    // The same step that `Frame` adds to the game time by hand, so the host's clock and the game's
    // clock advance together.
    settings.simulatedDelta = EconomyWorld::kDelta;
    return settings;
}

}  // namespace

std::shared_ptr<ConfigUpgrades> EconomyUpgradesConfig() {
    // Indexed by the number of `EUpgradeId`, so an id of 16 or more would fall outside the list.
    std::vector<ConfigUpgrade> all(16);
    for (ConfigUpgrade& u : all) {
        u.LvlsCount = 5;
        u.CostBase = 10;
        u.CostDelta = 5;
        u.ValueBase = 1;
        u.ValueDelta = 0.5f;
    }
    // These two add to a value instead of scaling it, so they start at 0 where the others start at
    // 1: levels 0, 1 and 2 give 0, 2 and 4.
    for (shell::EUpgradeId id : {shell::EUpgradeId::FireboostDuration, shell::EUpgradeId::FireboostMult}) {
        all[static_cast<std::size_t>(id)].ValueBase = 0;
        all[static_cast<std::size_t>(id)].ValueDelta = 2;
    }
    // `ValueBase` stays 1 from the loop, and multiplying by 0.5 at each level gives 1, 0.5, 0.25.
    // Without the multiplying flag the delta would be added and the price would rise.
    ConfigUpgrade& cost = all[static_cast<std::size_t>(shell::EUpgradeId::StuffsCost)];
    cost.IsValueDeltaMultiplying = true;
    cost.ValueDelta = 0.5f;
    return std::make_shared<ConfigUpgrades>(std::move(all));
}

std::shared_ptr<ConfigSubs> EconomySubsConfig() {
    auto subs = std::make_shared<ConfigSubs>();
    subs->SecsBetweenTicks = 1;
    // Each stage starts where the one before it ends. With nothing multiplying the gain, every
    // stage lasts five ticks: 10/2, 20/4, 30/6 and 40/8.
    subs->Stages = {{0, 10, 2}, {10, 30, 4}, {30, 60, 6}, {60, 100, 8}};
    // Past the table's end at 100, the stage borders are 150, 200 and so on.
    subs->FinalStagesCount = 50;
    subs->DeltaPerTickInFinalStageMin = 10;
    subs->DeltaPerTickInFinalStageMax = 20;
    // Three copies of the same single segment, one for each area.
    subs->OfflineGenByArea = std::vector<ConfigSubs::OfflineForArea>(3, {{{100, 0.5f}}});
    subs->IsActiveRvMultiplierSubsReward = true;
    subs->RvMultiForSubsReward = 3;
    shell::RewardGoldFixed gold;
    gold.Amount = 7;
    shell::RewardMoneyGift money;
    money.K = 2;
    // `make_shared` copies the two local rewards, so the config does not refer to this function's
    // variables.
    subs->_reward = std::make_shared<ConfigRewardCombined>(shell::RewardCombined(
        {std::make_shared<shell::RewardGoldFixed>(gold), std::make_shared<shell::RewardMoneyGift>(money)}));
    return subs;
}

std::shared_ptr<ConfigDonates> EconomyDonatesConfig() {
    auto donates = PiggyDonatesConfig();
    // Appended after the areas the piggy config already has, so this row belongs to the last one.
    // It holds a single pair, which leaves one possible fill there.
    donates->Piggy.FillGoldsAndChancesByArea.push_back({{{9, 1}}});
    return donates;
}

namespace {

// A narrative of `count` scenes that neither wait for nor lock anything.
std::shared_ptr<ConfigNarrative> NarrativeOfScenes(int count) {
    auto narrative = std::make_shared<ConfigNarrative>();
    // `count` must not be negative: the cast would turn -1 into a huge size and the vector would
    // throw. Zero gives a narrative without scenes.
    std::vector<ConfigScene> scenes(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i].SceneId = "scene" + std::to_string(i);
    narrative->SetScenes(std::move(scenes));
    return narrative;
}

}  // namespace

EconomyWorld::EconomyWorld(bool narrativeOn, int scenes)
    : host(Settings()), isNarrativeOn(narrativeOn), narrativeScenes(scenes) {
    // Repeated at the start of `Frame`, so when a test keeps two worlds, the one being stepped has
    // its own host current.
    host.MakeCurrent();
    shell::ConfigsContext& configs = Configs();
    // Has to come before the money settings, which change the existing money config in place
    // through a reference.
    SetSmallStuffsConfigs(configs);
    ConfigMoney& money = *configs.Money;
    money.RewardFromPassiveIncomeSecsBase = 10;
    money.HoldDurationMax = 8;
    money.BatteryDrainSpeedMultiplier = 1;
    // Equal to the frame step, so one frame covers one interval between hold taps; the hold limit
    // of 8 seconds above spans 32 frames.
    money.SecsBetweenTapInHold = 0.25f;
    money.UseTempBoostsMultiplyIncome = true;
    money.GlobalIncomeMultiplier = 1;
    configs.Upgrades = EconomyUpgradesConfig();
    configs.Subs = EconomySubsConfig();
    configs.Donates = EconomyDonatesConfig();
    // One entry per supply id, all with the same numbers. `SuppliesCounts` below has seven entries
    // too and should keep the same length.
    std::vector<ConfigSupply> supplies(7);
    for (ConfigSupply& s : supplies) {
        s.DurationSecs = 30;
        s.Value = 2;
        s.ValueStepPerArea = 1;
    }
    configs.Supplies = std::make_shared<ConfigSupplies>(5, std::move(supplies));
    configs.AdOffers = std::make_shared<ConfigAdOffers>();
    configs.AdOffers->GoldRewardBasePerArea = {{10, 20}, {20, 40}};
    configs.AdOffers->SuppliesCounts = {1, 1, 1, 1, 1, 0, 0};
    configs.AdOffers->SuppliesRewindAreaProgressThreshold = 0.5f;
    // Part of the save, so a test that swaps the models with `UseModels` replaces this equipment
    // model as well.
    Game().Stuffs = StuffsHelper::CreateStuffsModel();

    shell::RegisterShellServices(registry);
    shell::RegisterShellScreens(registry);
    RegisterFireboost(registry);
    configs.Narrative = NarrativeOfScenes(narrativeScenes);
    // A factory is needed because the service takes constructor arguments. It captures `this`, as
    // do the two factories with `random` below, so the world must stay at its address; its
    // `unique_ptr` members already rule out copying.
    registry.Register<NarrativeService>([this](const shell::ServiceConstructionArgs&) {
        return std::make_unique<NarrativeService>(isNarrativeOn, false);
    });
    registry.Register<MoneyService>();
    RegisterAdStuff(registry);
    RegisterArea(registry);
    RegisterUpgrades(registry);
    RegisterNoAdsFull(registry);
    registry.Register<StuffsService>();
    registry.Register<StuffsIncomeService>();
    registry.Register<StuffsCostService>();
    registry.Register<StuffsPurchasingStateService>();
    RegisterSupplies(registry);
    registry.Register<IncomeService>();
    registry.Register<GoldService>();
    // Takes the world's own `random`, which the subscriber service and the piggy system draw from
    // as well. An added or removed draw in one of them shifts the numbers the others get, and with
    // them the results tests expect from the seed.
    registry.Register<RewardsService>(
        [this](const shell::ServiceConstructionArgs&) { return std::make_unique<RewardsService>(random); });
    registry.Register<SubsService>(
        [this](const shell::ServiceConstructionArgs&) { return std::make_unique<SubsService>(random); });
    RegisterAdBoosts(registry);
    RegisterAdSkipTickets(registry);
    RegisterTapHoldServices(registry);
}

// Members are destroyed in reverse order of declaration, so the systems go before the signal pools
// and services they were given. Moving a field in the header changes that order.
EconomyWorld::~EconomyWorld() = default;

// Meant to be called once: `systems` is appended to and not cleared, so a second call would leave
// two sets of systems running in each frame.
void EconomyWorld::Start() {
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
    // The main group's order.
    systems.push_back(std::make_unique<RewardsApplySystem>());
    // `RewardsApplySystem` stands in front, so a reward granted by a system from here down waits
    // in the pool and is applied in the next `Frame`. A test that reaches a reward stage therefore
    // sees the payment one frame later.
    systems.push_back(std::make_unique<SubsApplyStageRewardSystem>());
    systems.push_back(std::make_unique<SubsStageSystem>());
    systems.push_back(std::make_unique<AreaRewardSystem>());
    systems.push_back(std::make_unique<UpgradesPurchaseSystem>());
    systems.push_back(std::make_unique<AreaRelocateSystem>());
    systems.push_back(std::make_unique<StuffsPurchaseSystem>());
    systems.push_back(std::make_unique<SubsGenSystem>());
    systems.push_back(std::make_unique<TapHoldSystem>());
    systems.push_back(std::make_unique<AreaProgressSystem>());
    systems.push_back(std::make_unique<StuffsPurchasingStateSystem>());
    systems.push_back(std::make_unique<PiggySystem>(random));
    systems.push_back(std::make_unique<IncomeSystem>());
    plix::PlixInjector injector(signals);
    systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    // Set before the `Init` calls below, which receive this context. It points at the live configs
    // and is not a copy.
    systemsContext->configs = &Configs();
    // Injection is a loop of its own, so all systems have their signal pools before the first
    // `Init` runs.
    for (auto& system : systems) injector.Inject(*system);
    for (auto& system : systems)
        if (auto* init = dynamic_cast<plix::IPlixInitSystem*>(system.get())) init->Init(*systemsContext);
}

// The order inside matters: time moves first, then `add` places its signals, then the systems run,
// so they see both in the same frame. The pools are read after the last system and before the
// frame is closed.
std::vector<std::string> EconomyWorld::Frame(const std::function<void(plix::PlixSignalsContext&)>& add) {
    host.MakeCurrent();
    host.Step();
    services->Get<shell::TimeService>().AddGameDeltaSecs(kDelta);
    if (add) add(signals);
    for (auto& system : systems)
        if (auto* run = dynamic_cast<plix::IPlixRunSystem*>(system.get())) run->Run();

    // Kinds are read in a fixed order, so a line's position says nothing about timing between
    // kinds: a money line stands ahead of a gold line even if the gold came first.
    std::vector<std::string> out;
    for (const auto& e : signals.Get<RewardAppliedEvent>())
        out.push_back(fmt::format("applied {}", plix::EnumToString(e.Source)));
    // Money that did not come from a reward gives no line, so the balance can grow in a frame that
    // returns nothing.
    for (const auto& e : signals.Get<shell::MoneyChangedEvent>())
        if (e.IsReward) out.push_back(fmt::format("money {} {}", e.Delta, plix::EnumToString(e.Source)));
    for (const auto& e : signals.Get<shell::GoldChangedEvent>())
        out.push_back(fmt::format("gold {} {}", e.Delta, plix::EnumToString(e.Source)));
    for (const auto& e : signals.Get<SubsChangedEvent>()) out.push_back(fmt::format("subs {}", e.delta));
    // One line per event, so passing two stages in a frame gives "next stage" twice.
    for (const auto& e : signals.Get<SubsNextStageEvent>()) {
        (void)e;
        out.push_back("next stage");
    }
    for (const auto& e : signals.Get<AdSkipTicketChangedEvent>())
        out.push_back(fmt::format("tickets {} {}", e.Delta, plix::EnumToString(e.Source)));
    // The supply, ad boost and fireboost lines report commands found in the pools. They show what
    // was requested, not that a boost has taken effect.
    for (const auto& e : signals.Get<SupplyUseCmd>()) out.push_back(fmt::format("use {}", plix::EnumToString(e.Id)));
    for (const auto& e : signals.Get<SupplyApplyCmd>())
        out.push_back(fmt::format("apply {} {} {}", plix::EnumToString(e.Id), e.Value, e.Duration));
    for (const auto& e : signals.Get<AdBoostStartCmd>())
        out.push_back(fmt::format("adboost {} {}", e.IsTapBoost ? "tap" : "passive", e.Duration));
    for (const auto& e : signals.Get<FireboostStartCmd>()) out.push_back(fmt::format("fireboost {} {}", e.Mult, e.Duration));
    for (const auto& e : signals.Get<StuffPurchasedEvent>())
        out.push_back(fmt::format("stuff {} {} {}", plix::EnumToString(e.Id), e.LvlBefore, e.LvlAfter));
    for (const auto& e : signals.Get<UpgradePurchasedEvent>())
        out.push_back(fmt::format("upgrade {} {}", plix::EnumToString(e.Id), e.LvlAfter));
    for (const auto& e : signals.Get<PiggyGoldChangedEvent>()) {
        (void)e;
        // Prints the bank's total after the whole frame and not the event's own change, so two
        // changes in one frame give the same number twice.
        out.push_back(fmt::format("piggy {}", Gold().PiggyGoldBase()));
    }
    for (const auto& e : signals.Get<PiggyPurchasedEvent>())
        out.push_back(fmt::format("piggy bought {} {}", e.Number, e.ContainedGold));
    // The kept screen commands stand for the screen manager: read once, then emptied.
    auto& shows = signals.Get<shell::ScreenShowCmd>();
    for (const auto& e : shows) out.push_back(fmt::format("show {}", e.ScreenType.Name()));
    // These commands outlast `OnFrameEnd`; left in place, they would be listed again by the next
    // frame.
    shows.DellAll();
    // Comes last because it closes the frame for the signals, and the lines above had to be read
    // from them first.
    signals.OnFrameEnd();
    return out;
}

std::vector<std::string> EconomyWorld::Play(double secs) {
    std::vector<std::string> all;
    // Runs whole frames and rounds up: 1 second gives 4 frames and 0.3 gives 2, while zero or less
    // gives none. The small tolerance prevents an extra frame when `secs` was computed and ends a
    // hair above a multiple of the step.
    for (double t = 0; t < secs - 1e-9; t += kDelta) {
        std::vector<std::string> lines = Frame();
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

std::vector<std::string> EconomyWorld::EndStartupSwitch() {
    // The event goes in through `add`, so the systems meet it in this same frame. The call also
    // uses up a quarter second of play time, which counts when a test adds up ticks.
    return Frame([](plix::PlixSignalsContext& s) { s.Get<shell::StartupSwitchEndedEvent>().Add(); });
}

// This accessor and those below dereference `services`, which is null until `Start` has run.
RewardsService& EconomyWorld::Rewards() { return services->Get<RewardsService>(); }
GoldService& EconomyWorld::Gold() { return services->Get<GoldService>(); }
UpgradesService& EconomyWorld::Upgrades() { return services->Get<UpgradesService>(); }
SubsService& EconomyWorld::Subs() { return services->Get<SubsService>(); }
AreaService& EconomyWorld::Area() { return services->Get<AreaService>(); }
IncomeService& EconomyWorld::Income() { return services->Get<IncomeService>(); }
StuffsCostService& EconomyWorld::Cost() { return services->Get<StuffsCostService>(); }
TapHoldService& EconomyWorld::TapHold() { return services->Get<TapHoldService>(); }

}  // namespace tapcast::features::test
