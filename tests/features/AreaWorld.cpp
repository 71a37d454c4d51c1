/*
 * Builds a small game around the area services and drives it one frame at a time. The constructor
 * fills the configs and the service registry, Start builds services, world and systems over what
 * the test has set by then, and Frame runs the systems and reports what they signalled. They share
 * one signals context, which Start injects and Frame fills and reads. A system added here needs a
 * place in the inject list, the Init calls and the Run calls.
 */
#include "tests/features/AreaWorld.h"

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Events/AreaMissionStartedEvent.h"
#include "features/audio/Commands/AudioSingleSwitchPlayCmd.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepStartedEvent.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "game/shell/time/TimeService.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {

AreaWorld::AreaWorld() {
    host.MakeCurrent();
    SetSmallStuffsConfigs(Configs());
    Configs().Upgrades = NeutralUpgradesConfig();
    RegisterStuffsWithNeighbours(registry);
}

AreaWorld::~AreaWorld() = default;

void AreaWorld::Start() {
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
    plix::PlixInjector injector(signals);
    systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    systemsContext->configs = &Configs();
    // The world as the game's start makes it: initialised, the save's area loaded, then the systems.
    shipped = std::make_unique<world::testing::ShippedWorld>(host, worldEdit);
    if (worldPrepare) worldPrepare(*shipped);
    shipped->LoadArea(Game().Area);
    // The context takes pointers into the shipped world, so that world has to exist, with its area
    // loaded, before the Init calls below receive the context.
    systemsContext->assets = &shipped->context.assets;
    systemsContext->world = shipped->world;
    for (plix::IPlixSystem* system : std::initializer_list<plix::IPlixSystem*>{
             &reward, &relocate, &worldAddr, &purchase, &worldSwitch, &startupSwitch, &progress, &purchasingState})
        injector.Inject(*system);
    reward.Init(*systemsContext);
    relocate.Init(*systemsContext);
    worldAddr.Init(*systemsContext);
    purchase.Init(*systemsContext);
    worldSwitch.Init(*systemsContext);
    startupSwitch.Init(*systemsContext);
    progress.Init(*systemsContext);
    purchasingState.Init(*systemsContext);
}

// Moves both clocks on by secs, then adds the test's signals so the systems see them in this same
// frame.
AreaFrame AreaWorld::Frame(const std::function<void(plix::PlixSignalsContext&)>& add, double secs) {
    host.MakeCurrent();
    host.SetSimulatedDelta(secs);
    host.Step();
    services->Get<shell::TimeService>().AddGameDeltaSecs(secs);
    if (add) add(signals);
    reward.Run();
    relocate.Run();
    worldAddr.Run();
    // Purchase runs ahead of progress, so a level bought in this frame already counts towards the
    // area when the frame returns.
    purchase.Run();
    worldSwitch.Run();
    startupSwitch.Run();
    progress.Run();
    purchasingState.Run();

    AreaFrame frame;
    for (const auto& e : signals.Get<shell::MoneyChangedEvent>()) frame.moneyDeltas.push_back(e.Delta);
    for (const auto& e : signals.Get<StuffPurchasedEvent>()) frame.purchased.push_back(e);
    for (const auto& e : signals.Get<AreaPostponedRelocateEvent>()) frame.postponed.push_back(e);
    frame.relocated = signals.Get<shell::AreaRelocatedEvent>().Count();
    frame.missionStarted = signals.Get<AreaMissionStartedEvent>().Count();
    // The two kept pools stand in for their consumers: read once, then emptied.
    auto& rewards = signals.Get<RewardApplyCmd>();
    // Only fixed money rewards give an amount; for another kind, or a null reward, the cast gives
    // null and the command is dropped unreported.
    for (const auto& e : rewards)
        if (auto money = std::dynamic_pointer_cast<const shell::RewardMoneyFixed>(e.Reward))
            frame.rewardsApplied.push_back(money->Amount);
    rewards.DellAll();
    auto& shows = signals.Get<shell::ScreenShowCmd>();
    frame.rewardScreenAsked = shows.Count();
    shows.DellAll();
    frame.switchStarted = signals.Get<shell::WorldStuffSwitchStartedEvent>().Count();
    frame.switchStepStarted = signals.Get<WorldStuffSwitchStepStartedEvent>().Count();
    for (const auto& e : signals.Get<WorldStuffSwitchStepEvent>()) frame.switchStep.push_back(e.Id);
    for (const auto& e : signals.Get<shell::WorldStuffSwitchEndedEvent>()) {
        ++frame.switchEnded;
        frame.lastIdWithReact = e.LastIdWithReact;
    }
    frame.switchSounds = signals.Get<AudioSingleSwitchPlayCmd>().Count();
    frame.startupSwitchEnded = signals.Get<shell::StartupSwitchEndedEvent>().Count();
    signals.OnFrameEnd();
    // This count comes after OnFrameEnd because it reports the free raises still waiting for the
    // next frame.
    frame.freeRaisesForNextFrame = signals.Get<StuffPurchaseFreeCmd>().Count();
    return frame;
}

AreaFrame AreaWorld::Relocate() {
    return Frame([](plix::PlixSignalsContext& s) { s.Get<AreaRelocateCmd>().Add(); });
}

AreaFrame AreaWorld::Play(double secs) {
    AreaFrame all;
    // The 1e-9 absorbs rounding in the summed frame times: half a second is 30 frames of 1/60 s,
    // and a sum a hair short of the end would otherwise run a 31st. A secs of 0 runs no frame, and
    // 0.01 runs one whole frame.
    const double end = host.Time() + secs - 1e-9;
    while (host.Time() < end) {
        AreaFrame f = Frame();
        all.moneyDeltas.insert(all.moneyDeltas.end(), f.moneyDeltas.begin(), f.moneyDeltas.end());
        all.purchased.insert(all.purchased.end(), f.purchased.begin(), f.purchased.end());
        all.postponed.insert(all.postponed.end(), f.postponed.begin(), f.postponed.end());
        all.relocated += f.relocated;
        all.switchStarted += f.switchStarted;
        all.switchStepStarted += f.switchStepStarted;
        all.switchStep.insert(all.switchStep.end(), f.switchStep.begin(), f.switchStep.end());
        all.switchEnded += f.switchEnded;
        // Taken only from a frame in which a switch ended, as later frames carry an unset id that
        // would wipe it.
        if (f.switchEnded) all.lastIdWithReact = f.lastIdWithReact;
        all.switchSounds += f.switchSounds;
        all.startupSwitchEnded += f.startupSwitchEnded;
    }
    return all;
}

// Only the game's time service moves; the frame clock stands still and no system runs until the
// next Frame.
void AreaWorld::Away(double secs) { services->Get<shell::TimeService>().AddOfflineDeltaSecs(secs); }

// Writes the levels by position, so lvls must not be longer than the save's item list; a shorter
// one leaves the remaining items as they are. The writes raise no signal, hence the two forced
// updates, and these need the services that Start builds.
void AreaWorld::SetLevels(const std::vector<int>& lvls) {
    for (std::size_t i = 0; i < lvls.size(); ++i) Game().Stuffs[i].Lvl = lvls[i];
    services->Get<StuffsPurchasingStateService>().ForceUpdateAllStates();
    AreaSvc().ForceUpdateAll();
}

}  // namespace tapcast::features::test
