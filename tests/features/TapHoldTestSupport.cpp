/*
 * Runs the tap-and-hold systems inside engine frames and records, for each frame, the hold signals
 * and tap pay a test can assert on. The constructor sets the configs, the service registry and the
 * scene objects; Start then creates the services and the system group and installs the step that
 * the start-up component calls from its Update. That step adds the queued switch-end and upgrade
 * signals, runs the group, copies the signals into the frame record and only then ends the
 * signals' frame. Start must come before Step, because until then the component has nothing to run
 * and the record stays empty.
 */
#include "tests/features/TapHoldTestSupport.h"

#include <gtest/gtest.h>

#include <exception>

#include "features/stuffs/Services/StuffsHelper.h"
#include "game/shell/time/TimeSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"

namespace tapcast::features::test {

// Letters are grouped by kind, not by arrival: a start and two ticks give "STT", a restore step
// and an end give "RE".
std::string HoldFrame::Marks() const {
    std::string marks;
    marks.append(static_cast<std::size_t>(started), 'S');
    marks.append(ticks.size(), 'T');
    marks.append(restores.size(), 'R');
    marks.append(static_cast<std::size_t>(ended), 'E');
    return marks;
}

// The start-up component's frame step: the group's run, then the end of frame of the pools.
class TapHoldWorld::Driver final : public platform::scene::Cloneable<Driver, platform::scene::Behaviour> {
public:
    std::function<void()> step;

protected:
    // The engine would only log an escaping exception and go on.
    void Update() override {
        if (!step) return;
        try {
            step();
        } catch (const std::exception& e) {
            // Marks the test as failed but lets later frames run. An exception out of the group
            // skips the copy, so the record still holds the previous frame's values.
            ADD_FAILURE() << "the frame threw: " << e.what();
        }
    }
};

namespace {

platform::FrameHostSettings Frames() {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = TapHoldWorld::kDelta;
    return settings;
}

}  // namespace

TapHoldWorld::TapHoldWorld() : host(Frames()), scene(host) {
    SetIncomeConfigs(Configs());
    ConfigMoney& money = *Configs().Money;
    // The times are whole numbers of 1/32 s frames: 0.25 s is 8, the 2 s hold is 64 and the 0.5 s
    // delay is 16, so tests can count frames without rounding drift.
    money.SecsBetweenTapInHold = 0.25f;
    money.HoldDurationMax = 2;  // eight ticks
    money.BatteryDrainSpeedMultiplier = 1;
    money.HoldDelayBeforeRestore = 0.5f;
    money.HoldRestoreFasterThanSpendK = 2;  // 0.5 s back per restore step
    Game().Stuffs = StuffsHelper::CreateStuffsModel();

    // Registering only fills the registry. The services are built in Start, so a test can still
    // change configs and models before that call.
    shell::RegisterShellServices(registry);
    shell::RegisterShellScreens(registry);
    registry.Register<MoneyService>();
    registry.Register<StuffsIncomeService>();
    RegisterFireboost(registry);
    RegisterUpgrades(registry);
    RegisterSupplies(registry);
    registry.Register<IncomeService>();
    RegisterAdBoosts(registry);
    registry.Register<TapHoldService>();

    root = &scene.CreateUiObject("Root");
    platform::scene::SceneObject& barObject = scene.CreateUiObject("TapHoldBar", root);
    bar = &barObject.AddComponent<UiTapHoldBar>();
    filler = &scene.CreateUiObject("Filler", &barObject).AddComponent<platform::scene::Image>();
    bar->_fillerImage = filler;
    bar->_trans = &barObject.GetTransform();
    bar->_holdHighColor = platform::scene::Color{0, 1, 0, 1};
    bar->_holdMediumColor = platform::scene::Color{1, 1, 0, 1};
    bar->_holdLowColor = platform::scene::Color{1, 0, 0, 1};

    platform::scene::SceneObject& worldObject = scene.CreateObject("World", root);
    auto& world = worldObject.AddComponent<world::WorldContext>();
    platform::scene::SceneObject& effectObject = scene.CreateObject("TapHold", &worldObject);
    effect = &effectObject.AddComponent<world::WorldTapHold>();
    particles = &effectObject.AddComponent<platform::scene::ParticleSystem>();
    effect->_ps = particles;
    world.TapHold = effect;
    // The context keeps plain pointers. Its services pointer is filled in Start, once the services
    // exist.
    context.world = &world;
    context.screenHelper = &screenHelper;
    context.configs = &Configs();

    _driver = &scene.CreateObject("Startup", root).AddComponent<Driver>();
    host.SetStartupComponent(_driver);
}

TapHoldWorld::~TapHoldWorld() {
    // Pauses while the services, signals and scene are still alive. The group is null if Start was
    // never called, and a test may already have paused it.
    if (group != nullptr && !group->IsPaused()) group->PauseSystems();
    // The host is declared before the scene and so outlives it; it must not keep a pointer to a
    // component the scene destroys.
    host.SetStartupComponent(nullptr);
}

void TapHoldWorld::Start(bool endStartupSwitch) {
    _endSwitch = endStartupSwitch;
    services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(),
                                                        contexts.Models());
    context.services = services.get();

    group = std::make_unique<plix::PlixSystemsGroup>();
    group->AddSystem(std::make_unique<ui::UiScreensSystem>(
        [this](shell::IContextForSystems&) -> ui::IScreensLookup& { return screen; }));
    group->AddSystem(std::make_unique<TapHoldInputSystem>());
    auto hold = std::make_unique<TapHoldSystem>();
    // Taken before the move, since the group owns the system from then on; the pointer is good for
    // as long as the group lives.
    _holdSystem = hold.get();
    group->AddSystem(std::move(hold));
    group->AddSystem(std::make_unique<MoneyTapHoldSystem>());
    group->AddSystem(std::make_unique<UiTapHoldSystem>([this](shell::IContextForSystems&) -> UiTapHoldBar& { return *bar; }));
    group->AddSystem(std::make_unique<IncomeSystem>());
    group->AddSystem(std::make_unique<shell::TimeSystem>());
    // The order matters: systems get their signals first, are then initialised with the completed
    // context, and run only after the resume.
    plix::PlixInjector(signals).Inject(group->GetAllSystems());
    group->TryInitSystems(context);
    group->ResumeSystems();

    _driver->step = [this] {
        if (_endSwitch) signals.Get<shell::StartupSwitchEndedEvent>().Add();
        _endSwitch = false;
        for (shell::EUpgradeId id : _upgradesBought) {
            // The level is raised before the event is added, so a system reading the event finds
            // the new level.
            services->Get<UpgradesService>().AddLvlWithCostAndValueUpdate(id);
            signals.Get<UpgradePurchasedEvent>().Add().Id = id;
        }
        _upgradesBought.clear();

        group->RunSystems();

        _last = {};
        _last.started = signals.Get<shell::TapHoldStartedEvent>().Count();
        _last.ended = signals.Get<shell::TapHoldEndedEvent>().Count();
        for (const auto& e : signals.Get<TapHoldInputEvent>()) _last.inputs.push_back(e.IsHolding);
        for (const auto& e : signals.Get<TapHoldTickEvent>()) _last.ticks.push_back(e.HoldRatio);
        for (const auto& e : signals.Get<TapHoldRestoreEvent>()) _last.restores.push_back(e.HoldRatio);
        for (const auto& e : signals.Get<shell::MoneyChangedEvent>()) {
            // Other sources raise the same event. Two tap pays of 5 and an income of 3 give
            // tapMoney 10 and tapMoneyEvents 2.
            if (e.Source != shell::ESource::TapHold) continue;
            _last.tapMoney += e.Delta;
            ++_last.tapMoneyEvents;
        }
        signals.OnFrameEnd();
    };
}

HoldFrame TapHoldWorld::Step() {
    host.Step();
    return _last;
}

std::vector<HoldFrame> TapHoldWorld::Step(int frames) {
    std::vector<HoldFrame> all;
    for (int i = 0; i < frames; ++i) all.push_back(Step());
    return all;
}

std::vector<HoldFrame> TapHoldWorld::StepUntilStarted(int maxFrames) {
    std::vector<HoldFrame> all;
    // Without a start the result holds maxFrames frames, so a caller has to check the last one's
    // started count.
    for (int i = 0; i < maxFrames; ++i) {
        all.push_back(Step());
        if (all.back().started > 0) break;
    }
    return all;
}

void TapHoldWorld::ShowScreen() {
    signals.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiTapHoldTestScreen>();
}

void TapHoldWorld::HideScreen() {
    signals.Get<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<UiTapHoldTestScreen>();
}

// Entries queue up: the same id given twice raises the level twice and adds two events in the next
// frame.
void TapHoldWorld::BuyUpgradeNextFrame(shell::EUpgradeId id) { _upgradesBought.push_back(id); }

}  // namespace tapcast::features::test
