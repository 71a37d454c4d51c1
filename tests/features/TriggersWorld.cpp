/*
 * Runs a group of trigger systems one frame at a time and records what each frame showed. The
 * constructor prepares configs, registrations and the log subscription; systems are placed next,
 * then Start builds the services and initialises the group, and only then can Frame run. Commands,
 * source events and results all travel through the one signals context, and Frame copies the
 * results out before it ends the signal frame. The log handler and Frame fill the same record, so
 * a returned frame is valid only until the next call.
 */
#include "tests/features/TriggersWorld.h"

#include <stdexcept>
#include <utility>

#include "features/area/Systems/AreaProgressSystem.h"
#include "features/donate/Services/DonateService.h"
#include "features/triggers/RegisterTriggers.h"
#include "features/triggers/Systems/TriggerClockSystems.h"
#include "features/triggers/Systems/TriggerCompositeSystems.h"
#include "features/triggers/Systems/TriggerSourceSystems.h"
#include "framework/logger/PlixLogger.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/time/TimeService.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {

namespace {

// Holds the world's signals by reference; the world declares them before its group, so they
// outlive this system. The callable must not be empty, or Run throws.
class ProducerSystem final : public plix::IPlixRunSystem {
public:
    ProducerSystem(plix::PlixSignalsContext& signals, TriggersWorld::Produce produce)
        : _signals(signals), _produce(std::move(produce)) {}
    void Run() override { _produce(_signals); }

private:
    plix::PlixSignalsContext& _signals;
    TriggersWorld::Produce _produce;
};

platform::FrameHostSettings Frames() {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = TriggersWorld::kDelta;
    return settings;
}

}  // namespace

bool TriggersFrame::IsDone(std::int32_t token) const {
    for (const TriggerDoneEvent& e : done)
        if (e.Token == token) return true;
    return false;
}

// When a token has several events in one frame the last one wins. An empty result means no event,
// which differs from a progress of 0.
std::optional<double> TriggersFrame::Progress(std::int32_t token) const {
    std::optional<double> found;
    for (const TriggerProgressChangedEvent& e : progress)
        if (e.Token == token) found = e.CurrProgress;
    return found;
}

std::vector<std::string> TriggersFrame::Lines(plix::ELogType type) const {
    std::vector<std::string> lines;
    for (const plix::LogItem& item : logs)
        if (item.Type == type) lines.push_back(item.Msg);
    return lines;
}

TriggersWorld::TriggersWorld() : host(Frames()) {
    host.MakeCurrent();
    SetSmallStuffsConfigs(Configs());
    Configs().Upgrades = NeutralUpgradesConfig();
    RegisterStuffsWithNeighbours(registry);
    registry.Register<DonateService>();
    RegisterTriggers(registry);
    plix::PlixLogger::Init(plix::PlixLoggerConfig{});
    const std::string tag = plix::PlixLogger::TagToStr(plix::ELogTag::Triggers);
    // The handler writes into this world, so the destructor must unsubscribe it before the record
    // goes away. Only the end of the tag is compared, so text before it does not matter.
    _logHandler = plix::PlixLogger::EvLog.Subscribe([this, tag](const plix::LogItem& item) {
        if (item.Tag.ends_with(tag)) _last.logs.push_back(item);
    });
}

TriggersWorld::~TriggersWorld() { plix::PlixLogger::EvLog.Unsubscribe(_logHandler); }

// Even a single placed system turns off the default set in Start. Systems must be placed before
// Start, which injects and initialises the group once.
void TriggersWorld::Place(std::unique_ptr<plix::IPlixSystem> system) {
    _placed = true;
    _group.AddSystem(std::move(system));
}

void TriggersWorld::PlaceProducer(Produce produce) { Place(std::make_unique<ProducerSystem>(signals, std::move(produce))); }

// The composites come first, so nested creates that Or adds reach the leaf kinds in the same
// frame, while a leaf's success reaches its composite a frame later.
void TriggersWorld::PlaceAllKinds() {
    Place(std::make_unique<TriggerAndSystem>());
    Place(std::make_unique<TriggerOrSystem>());
    Place(std::make_unique<TriggerRealSecsSystem>());
    Place(std::make_unique<TriggerAdWatchedCountSystem>());
    Place(std::make_unique<TriggerDonatePurchasedSystem>());
    Place(std::make_unique<TriggerDonatedSumSystem>());
    Place(std::make_unique<TriggerOfferShownSystem>());
    Place(std::make_unique<AreaProgressSystem>());
    Place(std::make_unique<TriggerAreaProgressSystem>());
    Place(std::make_unique<TriggerAreaSecsSystem>());
    Place(std::make_unique<TriggerItemUpgradeSystem>());
}

void TriggersWorld::Start() {
    host.MakeCurrent();
    if (!_placed) PlaceAllKinds();
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
    _context = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    _context->configs = &Configs();
    plix::PlixInjector(signals).Inject(_group.GetAllSystems());
    _group.TryInitSystems(*_context);
    _group.ResumeSystems();
}

const TriggersFrame& TriggersWorld::Frame(const Produce& add, double secs) {
    host.MakeCurrent();
    host.SetSimulatedDelta(secs);
    host.Step();
    // The game clock moves before the group runs, so the kinds read this frame's time.
    services->Get<shell::TimeService>().AddGameDeltaSecs(secs);
    // Cleared before the commands and the run, because the log handler appends to this record
    // while they execute.
    _last = TriggersFrame{};
    if (add) add(signals);
    _group.RunSystems();
    for (const auto& e : signals.Get<TriggerProgressChangedEvent>()) _last.progress.push_back(e);
    for (const auto& e : signals.Get<TriggerSucceedChanged>()) _last.succeed.push_back(e);
    for (const auto& e : signals.Get<TriggerDoneEvent>()) _last.done.push_back(e);
    signals.OnFrameEnd();
    return _last;
}

// Returns the 1-based number of the frame that satisfied the condition, or max + 1 if none did, so
// a caller can tell a late success from none.
int TriggersWorld::FramesUntil(const std::function<bool(const TriggersFrame&)>& until, int max) {
    for (int i = 1; i <= max; ++i)
        if (until(Frame())) return i;
    return max + 1;
}

// The returned function captures the trigger by reference and the other arguments by value, so the
// trigger must still exist when the command is added and for as long as it is read through the
// pointer.
TriggersWorld::Produce TriggersWorld::Create(std::int32_t token, TriggerBase& trigger, bool savable, bool manualOnly) {
    return [token, &trigger, savable, manualOnly](plix::PlixSignalsContext& s) {
        TriggerCreateCmd& cmd = s.Get<TriggerCreateCmd>().Add();
        cmd.Token = token;
        cmd.Trigger = &trigger;
        cmd.IsSavable = savable;
        cmd.IsOnlyManualRemove = manualOnly;
        cmd.DebugInfo = "test";
    };
}

TriggersWorld::Produce TriggersWorld::Remove(std::int32_t token) {
    return [token](plix::PlixSignalsContext& s) { s.Get<TriggerRemoveCmd>().Add().Token = token; };
}

}  // namespace tapcast::features::test
