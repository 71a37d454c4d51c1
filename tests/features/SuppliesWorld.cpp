/*
 * Drives the supplies, fireboost, income and time systems one simulated frame at a time and
 * gathers the signals left in the pools into a SuppliesFrame. The constructor fills the configs
 * and registers the services; Start then builds those services and injects and initialises the
 * systems, so a test edits configs or save before Start and calls Frame only after it. Play, Away,
 * Purchase, Use, Apply and StartFireboost all go through Frame and differ in the signal they put
 * in or the number of frames they run. The systems talk through one shared signals context, which
 * Frame closes off with OnFrameEnd.
 */
#include "tests/features/SuppliesWorld.h"

#include <initializer_list>

#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/RegisterSupplies.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "tests/features/IncomeTestSupport.h"
#include "tests/features/PiggyTestConfigs.h"
#include "tests/features/StuffsWorld.h"
#include "ui/panels/HudScreenTypes.h"

namespace tapcast::features::test {

using shell::ESupplyId;

namespace {

// The host's simulated step has to equal kDelta, because Play turns seconds into a number of
// frames with that same constant.
platform::FrameHostSettings Frames() {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = SuppliesWorld::kDelta;
    return settings;
}

// Keeps frame order within each list and sums the shop count. A field added to SuppliesFrame needs
// a line here as well as in Frame, or Play silently loses it.
void Append(SuppliesFrame& into, const SuppliesFrame& from) {
    const auto add = [](auto& a, const auto& b) { a.insert(a.end(), b.begin(), b.end()); };
    add(into.purchased, from.purchased);
    add(into.used, from.used);
    add(into.applied, from.applied);
    add(into.timeouts, from.timeouts);
    add(into.fireboostStarts, from.fireboostStarts);
    add(into.fireboostChanges, from.fireboostChanges);
    add(into.money, from.money);
    add(into.goldDeltas, from.goldDeltas);
    add(into.subsDeltas, from.subsDeltas);
    add(into.sounds, from.sounds);
    add(into.shortOffers, from.shortOffers);
    into.shopShows += from.shopShows;
}

}  // namespace

std::shared_ptr<ConfigSupplies> TestSuppliesConfig() {
    // One entry per supply, indexed by the numeric value of ESupplyId in `set` below, so every id
    // passed there must be under 7.
    std::vector<ConfigSupply> all(7);
    for (ConfigSupply& s : all) {
        s.CostSingle = 10;
        s.CostBulk = 40;
    }
    // `step` stays 0 for all but the fireboost, whose value grows by 0.5 per area on top of its
    // base of 4.
    const auto set = [&](ESupplyId id, float duration, float value, float step = 0) {
        ConfigSupply& s = all[static_cast<std::size_t>(id)];
        s.DurationSecs = duration;
        s.Value = value;
        s.ValueStepPerArea = step;
    };
    set(ESupplyId::UnlimitedHold, 60, 1);
    set(ESupplyId::TapIncomeBoost, 60, 2);
    set(ESupplyId::PassiveIncomeBoost, 300, 3);
    set(ESupplyId::Fireboost, 100, 4, 0.5f);
    set(ESupplyId::Rewind0, 0, 0.05f);
    set(ESupplyId::Rewind1, 0, 0.1f);
    set(ESupplyId::Rewind2, 0, 0.3f);
    return std::make_shared<ConfigSupplies>(5, std::move(all));
}

// Only registers the services and builds none, which leaves a test free to change configs and
// models until it calls Start.
SuppliesWorld::SuppliesWorld() : host(Frames()) {
    host.MakeCurrent();
    SetIncomeConfigs(Configs());
    Configs().Supplies = TestSuppliesConfig();
    Configs().Donates = PiggyDonatesConfig();
    Configs().StreamerCompetition = std::make_shared<ConfigStreamerCompetition>();
    // These four lines write through the AdOffers pointer instead of replacing the config whole,
    // so it must already point to an object by now.
    Configs().AdOffers->FireboostMinSecsToPause = 30;
    Configs().AdOffers->FireboostGiftDelay = 20;
    Configs().AdOffers->FireboostGiftInterval = 60;
    Configs().AdOffers->AdOfferDuration = 15;
    Game().Stuffs = StuffsHelper::CreateStuffsModel();

    shell::RegisterShellServices(registry);
    RegisterStuffsNeighbours(registry);
    registry.Register<StuffsService>();
    registry.Register<StuffsIncomeService>();
    registry.Register<StuffsCostService>();
    registry.Register<StuffsPurchasingStateService>();
    registry.Register<GoldService>();
    RegisterSubscribers(registry);
    RegisterFireboost(registry);
    RegisterSupplies(registry);
    registry.Register<IncomeService>();
    RegisterAdBoosts(registry);
}

// Members go in reverse order of declaration: systemsContext first, then the systems, and the
// services before the registry and contexts they were built from.
SuppliesWorld::~SuppliesWorld() = default;

void SuppliesWorld::Start() {
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
    // Injection ties each system to the same `signals` that Frame reads, and it is done for all of
    // them before the first Init.
    plix::PlixInjector injector(signals);
    systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    systemsContext->configs = &Configs();
    for (plix::IPlixSystem* system : std::initializer_list<plix::IPlixSystem*>{
             &passive, &bulkSwitch, &giftGen, &purchase, &use, &apply, &fireboost, &income, &time})
        injector.Inject(*system);
    passive.Init(*systemsContext);
    bulkSwitch.Init(*systemsContext);
    giftGen.Init(*systemsContext);
    purchase.Init(*systemsContext);
    use.Init(*systemsContext);
    apply.Init(*systemsContext);
    fireboost.Init(*systemsContext);
    income.Init(*systemsContext);
    time.Init(*systemsContext);
}

SuppliesFrame SuppliesWorld::Frame(const std::function<void(plix::PlixSignalsContext&)>& add,
                                   const std::function<void(plix::PlixSignalsContext&)>& read) {
    host.Step();
    // Commands go in after the host's step and before the first system, so that the systems can
    // act on them in this very frame.
    if (add) add(signals);
    passive.Run();
    bulkSwitch.Run();
    giftGen.Run();
    purchase.Run();
    use.Run();
    apply.Run();
    fireboost.Run();
    income.Run();
    time.Run();
    // Collected only once the last system has run, so signals added late in the order are caught
    // too, and before OnFrameEnd closes the frame.
    SuppliesFrame frame;
    for (const auto& e : signals.Get<SupplyPurchasedEvent>()) frame.purchased.push_back(e);
    for (const auto& e : signals.Get<SupplyUsedEvent>()) frame.used.push_back(e.Id);
    for (const auto& e : signals.Get<SupplyAppliedEvent>()) frame.applied.push_back(e);
    for (const auto& e : signals.Get<SupplyTimeoutEvent>()) frame.timeouts.push_back(e.Id);
    for (const auto& e : signals.Get<FireboostStartCmd>()) frame.fireboostStarts.push_back(e);
    for (const auto& e : signals.Get<shell::FireboostStateChangedEvent>()) frame.fireboostChanges.push_back(e.IsGoing);
    for (const auto& e : signals.Get<shell::MoneyChangedEvent>()) frame.money.push_back(e);
    for (const auto& e : signals.Get<shell::GoldChangedEvent>()) frame.goldDeltas.push_back(e.Delta);
    for (const auto& e : signals.Get<SubsChangedEvent>()) frame.subsDeltas.push_back(e.delta);
    for (const auto& e : signals.Get<shell::AudioPlayCmd>()) frame.sounds.push_back(e.SoundType);
    for (const auto& e : signals.Get<ShortOfferCreateCmd>()) frame.shortOffers.push_back(e);
    for (const auto& e : signals.Get<shell::ScreenShowCmd>())
        if (e.ScreenType == ui::kDonateShopScreen) ++frame.shopShows;
    if (read) read(signals);
    // No screen manager runs here: the kept show commands are read and dropped.
    signals.Get<shell::ScreenShowCmd>().DellAll();
    // Comes after the copies above and after `read`, since both need the pools as the systems left
    // them.
    signals.OnFrameEnd();
    return frame;
}

// Runs a frame for each started quarter second: 1 s gives 4 frames, 0.3 s gives 2, and 0 gives an
// empty result. The sum in `t` carries no rounding error, as 0.25 is exact in binary.
SuppliesFrame SuppliesWorld::Play(double secs) {
    SuppliesFrame all;
    for (double t = 0; t < secs; t += kDelta) Append(all, Frame());
    return all;
}

// The time system runs last, so the other systems have already finished this frame when it takes
// the seconds in. A test that wants to see their effect runs another frame.
SuppliesFrame SuppliesWorld::Away(double secs) {
    return Frame([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
}

SuppliesFrame SuppliesWorld::Purchase(ESupplyId id, bool isUse) {
    // Capturing the arguments by reference is fine here, because Frame calls `add` before it
    // returns and does not keep it.
    return Frame([&](plix::PlixSignalsContext& s) {
        SupplyPurchaseCmd& cmd = s.Get<SupplyPurchaseCmd>().Add();
        cmd.Id = id;
        cmd.IsUse = isUse;
    });
}

SuppliesFrame SuppliesWorld::Use(ESupplyId id) {
    return Frame([&](plix::PlixSignalsContext& s) { s.Get<SupplyUseCmd>().Add().Id = id; });
}

SuppliesFrame SuppliesWorld::Apply(ESupplyId id, float value, float duration) {
    return Frame([&](plix::PlixSignalsContext& s) {
        SupplyApplyCmd& cmd = s.Get<SupplyApplyCmd>().Add();
        cmd.Id = id;
        cmd.Value = value;
        cmd.Duration = duration;
    });
}

SuppliesFrame SuppliesWorld::StartFireboost(float mult, float duration) {
    return Frame([&](plix::PlixSignalsContext& s) {
        FireboostStartCmd& cmd = s.Get<FireboostStartCmd>().Add();
        cmd.Mult = mult;
        cmd.Duration = duration;
    });
}

}  // namespace tapcast::features::test
