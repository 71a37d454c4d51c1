// The idle loop harness's frame, start and registrations, built once for every test and
// benchmark that plays the game headless.

#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {

// The shipped data folder of the sources.
std::filesystem::path SourceData() {
    // Unset, the variable gives null and the path becomes ./data, so the test must then run from
    // the source root.
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// The default mode's configs as shipped, through the start-up's readers; configs the data
// folder does not ship yet are neutral stand-ins.
shell::ConfigsContext ShippedIdleLoopConfigs() {
    const std::filesystem::path folder = SourceData() / "configs" / "Ab18Main";
    ConfigReaders readers;
    RegisterConfigReaders(readers);
    shell::ConfigsContext c;
    for (const ConfigReader& entry : readers.Entries()) {
        if (!entry.Read) continue;
        // The class name is the file name, as in ConfigMoney and ConfigMoney.json.
        const std::filesystem::path file = folder / (std::string(entry.ClassName) + ".json");
        std::ifstream in(file);
        if (!in) throw std::runtime_error(file.string() + ": cannot be read");
        entry.Read(c, nlohmann::json::parse(in), file.string());
    }
    if (c.Upgrades == nullptr) {
        std::vector<features::ConfigUpgrade> upgrades(16);
        for (features::ConfigUpgrade& u : upgrades) {
            u.LvlsCount = 10;
            u.CostBase = 10;
            u.CostDelta = 10;
            u.ValueBase = 1;
        }
        c.Upgrades = std::make_shared<features::ConfigUpgrades>(std::move(upgrades));
    }
    if (c.Supplies == nullptr) {
        std::vector<features::ConfigSupply> supplies(7);
        for (features::ConfigSupply& s : supplies) {
            s.CostSingle = 5;
            s.CostBulk = 20;
            s.DurationSecs = 60;
            s.Value = 2;
        }
        c.Supplies = std::make_shared<features::ConfigSupplies>(5, std::move(supplies));
    }
    if (c.Subs == nullptr) c.Subs = std::make_shared<features::ConfigSubs>();
    if (c.AdOffers == nullptr) c.AdOffers = std::make_shared<features::ConfigAdOffers>();
    if (c.Donates == nullptr) c.Donates = features::test::PiggyDonatesConfig();
    if (c.Offline == nullptr) c.Offline = std::make_shared<features::ConfigOffline>();
    return c;
}

// The constructor wires up the context and registers the systems, but no game frame can run yet:
// the driver does nothing until Start has made _plix. The context and the driver keep pointers
// into this object, so the harness must stay at one address for its whole life.
IdleLoopHarness::IdleLoopHarness(double frameDelta, shell::ConfigsContext configs)
    : _host(Frames(frameDelta)), _scene(_host), _configs(std::move(configs)), _prefs(PrefsFile()) {
    _models.FixNulls();
    RegisterFeatures();
    _context.configs = &_configs;
    _context.screenHelper = &_screenHelper;
    _context.offline = &_offline;
    _context.ads = &_ads;
    _context.analytics = &_analytics;
    _context.notificationManager = &_notifications;
    _cultures.UpdateLanguage("en");
    _context.culturesManager = &_cultures;
    _driver = &_scene.CreateObject("Startup").AddComponent<Driver>();
    // The back pointer is set before the host learns of the driver, because Update returns at once
    // without it.
    _driver->harness = this;
    _host.SetStartupComponent(_driver);
}

// The order of the teardown matters: the driver is detached first, the game is freed while its
// services and audio still exist, and the objects themselves go last.
IdleLoopHarness::~IdleLoopHarness() {
    _host.SetStartupComponent(nullptr);
    // A game whose start or frame threw cannot be freed cleanly: that test has failed
    // already and goes on to report it; any other failing free ends the program.
    try {
        // _plix is null when Start was not called or threw before making it, and then there is no
        // game to free.
        if (_plix != nullptr) _plix->Free();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "IdleLoopHarness: freeing the game: %s\n", e.what());
        // Only a game that has already failed may fail to free; otherwise the error would pass
        // unnoticed, as a destructor cannot report it to the test.
        if (!_gameFailed) std::terminate();
    }
    if (_context.audio != nullptr) _context.audio->Free();
    // The game goes before the services, since the context it was built over points to them.
    _plix.reset();
    _services.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(PrefsFile(), ignored);
}

// The save is the models alone as JSON text; LoadText turns such a text back into models.
std::string IdleLoopHarness::SaveText() const { return nlohmann::json(_models).dump(); }

// Returns fresh models and leaves this harness's own untouched, so the caller decides where they
// go. Malformed text throws.
shell::ModelsContext IdleLoopHarness::LoadText(const std::string& text) {
    return nlohmann::json::parse(text).get<shell::ModelsContext>();
}

// Each step needs the one before: the services are built over the configs and models, the world
// needs the saved area, and the game is built over a context that already points to services,
// assets and world.
void IdleLoopHarness::Start() {
    MakeCurrent();
    _services = std::make_unique<shell::ServicesContext>(_servicesRegistry, _serviceArgs, _configs, _models);
    _context.services = _services.get();
    // The world as the game's start makes it: initialised over the shipped data and the
    // save's area loaded, polled once a frame, before the systems initialise.
    _world = std::make_unique<world::testing::ShippedWorld>(_host);
    // The area is read once at this point, so models with another area must be in place before
    // Start is called, and Game must not be null.
    _world->LoadArea(_models.Game->Area);
    _context.assets = &_world->context.assets;
    _context.world = _world->world;
    // Repeated after the world is built, so that this harness's host and scene are the current
    // ones when the systems initialise.
    MakeCurrent();
    _plix = std::make_unique<PlixContext>(_context, _systems);
    _context.plix = _plix.get();
    try {
        // A throwing Init is marked before it is passed on to the test, because the destructor
        // still has to free the half-started game and then tolerates a second error.
        _plix->Init();
    } catch (...) {
        _gameFailed = true;
        throw;
    }
}

void IdleLoopHarness::RunUntilStartupSwitchEnded(int maxFrames) {
    // The counter belongs to the frame just run, so the call returns on the very frame in which
    // the switch ended and that frame's events are still in _last.
    for (int i = 0; i < maxFrames; ++i)
        if (Step().startupSwitchEnded > 0) return;
    // Running out of frames throws, so a test cannot go on in a game that is still starting.
    throw std::runtime_error("the start-up switch did not end");
}

// One frame: the host's step updates the driver, which calls RunFrame, which fills _last. The
// returned reference is to that one record, so the next step overwrites it; copy what must outlive
// it.
const IdleLoopFrame& IdleLoopHarness::Step() {
    MakeCurrent();
    _host.Step();
    // The driver stores an exception instead of throwing through the host. The exchange empties
    // the slot, so one failure is rethrown once and not again on later steps.
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    return _last;
}

void IdleLoopHarness::Step(int frames, const std::function<void(const IdleLoopFrame&)>& each) {
    for (int i = 0; i < frames; ++i) {
        const IdleLoopFrame& f = Step();
        // An empty function is allowed and means the frames are just played.
        if (each) each(f);
    }
}

// The condition is tested after each frame and not before the first, so one that already holds
// still costs a frame. With secs at zero or below, no frame runs and the result is false.
bool IdleLoopHarness::StepUntil(const std::function<bool()>& done, double secs) {
    const double until = Now() + secs;
    while (Now() < until) {
        Step();
        if (done()) return true;
    }
    return false;
}

// Like the other player actions, this only queues the command; RunFrame adds it at the start of
// the next frame, before the systems run. Affordability is not checked here.
void IdleLoopHarness::Buy(shell::EStuffId id) { _next.push_back([id](plix::PlixSignalsContext& s) { s.Get<features::StuffPurchaseCmd>().Add().Id = id; }); }

void IdleLoopHarness::Relocate() { _next.push_back([](plix::PlixSignalsContext& s) { s.Get<features::AreaRelocateCmd>().Add(); }); }

void IdleLoopHarness::SwitchBulkMode() {
    _next.push_back([](plix::PlixSignalsContext& s) { s.Get<features::StuffsBulkModeSwitchCmd>().Add(); });
}

void IdleLoopHarness::CloseShownScreen() {
    // The screen is looked up now and captured, so the command names the screen shown at the time
    // of the call, even though it is sent a frame later.
    const shell::ScreenType shown = Screens().ShownScreenType();
    if (shown.IsNull()) return;
    _next.push_back([shown](plix::PlixSignalsContext& s) { s.Get<shell::ScreenHideCmd>().Add().ScreenType = shown; });
}

// Empty when no step can be bought, so callers must test the result before using it.
std::optional<shell::EStuffId> IdleLoopHarness::CheapestAffordableStep() {
    std::optional<shell::EStuffId> best;
    float bestCost = 0;
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        const auto id = static_cast<shell::EStuffId>(i);
        const features::StuffPurchasingStateDTO s = Purchasing().GetStuffPurchasingState(id);
        if (!features::Extension::Has(s.State, features::EStuffPurchasingState::PurchasePossible)) continue;
        // The strict comparison lets the lower id win a tie: with costs 5, 3 and 3 the second is
        // chosen. It also keeps replays of the same state equal.
        if (!best || s.LevelsCost < bestCost) {
            best = id;
            bestCost = s.LevelsCost;
        }
    }
    return best;
}

// Start and each Step come through here, so harnesses stepped in turn each take back the current
// host and scene first.
void IdleLoopHarness::MakeCurrent() {
    _host.MakeCurrent();
    _scene.MakeCurrent();
}

// Runs inside the constructor's initialiser list, before the members exist, so it may use nothing
// but its argument. A delta of 0.125 makes eight frames a simulated second.
platform::FrameHostSettings IdleLoopHarness::Frames(double delta) {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = delta;
    return settings;
}

std::filesystem::path IdleLoopHarness::PrefsFile() {
    // The process id keeps test programs running side by side apart; harnesses within one process
    // share the path.
    return std::filesystem::temp_directory_path() /
           ("tapcast-idleloop-prefs-" + std::to_string(::getpid()) + ".json");
}

void IdleLoopHarness::RegisterFeatures() {
    // Everything is registered as in the game and then cut down, so a newly added system takes
    // part in the headless runs unless it is replaced or removed below. This has to be finished
    // before Start builds the game from _systems.
    RegisterAllFeatures(_systems, _servicesRegistry);
    // The factory captures this and hands out _screen by reference, which is how the screens
    // system works here without the scene's own lookup.
    _systems.Replace("UiScreensSystem", [this] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<ui::UiScreensSystem>(
            [this](shell::IContextForSystems&) -> ui::IScreensLookup& { return _screen; }));
    });
    // No offline screens: an absence's income is paid at once.
    _systems.Replace("OfflineIncomeSystem", [] { return std::make_unique<features::OfflineIncomeSystem>(features::OfflineScreensAccess{}); });
    // These systems need scene objects the harness does not build. The check before each removal
    // lets the list name systems that are not registered.
    for (const char* sceneBound : {"UiCollectRewardPanelSystem", "UiMainPanelsSystem", "UiTopPanelSystem", "UiBotPanelSystem",
                                   "UiTapHoldSystem", "UiFireboostScreenSystem", "UiFireboostEffectSystem",
                                   "UiFireboostIconSystem", "UiOfflineBoostScreenSystem", "UiOfflineIncomeScreenSystem",
                                   "UiAreaRewardScreenSystem", "UiAreaButtonSystem", "UiAreaScreenSystem",
                                   "UiSettingsScreenSystem", "UiSubsStageRewardScreenSystem",
                                   "UiTutorialStuffsBulkSwitchSystem", "UiTutorialHoldHintSystem", "ShortOffersSystem",
                                   "UiAdSkipTicketNotifSystem", "UiTasksScreenSystem", "UiTasksPanelSystem", "UiRaceScreenSystem",
                                   "UiRaceIconSystem", "UiStreamerCompetitionIconSystem",
                                   "UiStreamerCompetitionScreenSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The gold shops' systems draw on the bottom panel, the supplies column and their screens.
    for (const char* sceneBound : {"UiSuppliesIconsSystem", "UiSuppliesScreenSystem", "UiBoostersShopSystem", "UiUpgradesSystem",
                                   "UiDonateShopSystem", "UiDonateShopButtonSystem", "UiDonateShopExtendedSystem",
                                   "UiDonateShopExtendedAdSkipTicketSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The top panel's subscriber bar and piggy popup, and the restart's offer and sequence
    // over the restart screen, its icon and the narrative screen.
    for (const char* sceneBound : {"UiSubsBarSystem", "UiPiggyNotifSystem", "UiGameRestartOfferSystem", "GameRestartSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The ad boosts' side icons on the left offers column and their screens.
    if (_systems.IsRegistered("UiAdBoostsIconsSystem")) _systems.Unregister("UiAdBoostsIconsSystem");
    // The cumulative no-interstitials offer's side icon and screen.
    for (const char* sceneBound : {"UiAdNoAdsInterIconSystem", "UiAdNoAdsInterScreenSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The no-ads products' screens and the no-interstitials icon.
    for (const char* sceneBound : {"UiNoAdsFullScreenSystem", "UiNoAdsInterScreenSystem", "UiNoAdsInterIconSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The gift's screen and the promo's icon.
    for (const char* sceneBound : {"UiGiftSystem", "PromoOfferSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The purchase offers' icons on the left offers column, their screens and the last chance.
    for (const char* sceneBound :
         {"UiDonateOfferMoneyIconSystem", "UiDonateOfferMoneyScreenSystem", "UiDonateOfferStarterPackIconSystem",
          "UiDonateOfferStarterPackScreenSystem", "UiDonateOfferWelcomeScreenSystem", "UiDonateOfferWelcomeIconSystem",
          "UiDonateOfferSpecialIconSystem", "UiDonateOfferSpecialScreenSystem", "UiDonateOfferTripleIconSystem",
          "UiDonateOfferTripleScreenSystem", "UiDonateOfferLastChanceScreenSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The narrative's scene systems play over the narrative screen and the world's stage.
    for (const char* sceneBound : {"NarrativeStartSystem", "NarrativeFramesSystem", "NarrativeEndSystem",
                                   "NarrativeSceneObjectsHideSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // The multi-reward offer's button and screen, the progressive gold offer's screen.
    for (const char* sceneBound : {"UiAdMultiRvButtonSystem", "UiAdMultiRvScreenSystem", "UiAdProgressiveGoldScreenSystem"})
        if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
    // No store to buy from: the purchase flow is left out.
    if (_systems.IsRegistered("DonateSystem")) _systems.Unregister("DonateSystem");
    // Audio is built from the shipped data, and the destructor frees it after the game.
    _context.audio = &GameSceneObjects::BuildAudio(_scene, _scene.CreateObject("Audio"), SourceData());
    _context.audio->Init();
    _context.vibration = &_vibration;
}

// The order is fixed: queued commands go in, the systems run, the events are copied into _last,
// and only then does the signals' frame end.
void IdleLoopHarness::RunFrame() {
    plix::PlixSignalsContext& s = _plix->Signals();
    // A queued function must not queue another action, as growing _next while this loop walks it
    // would invalidate the iterators.
    for (const auto& add : _next) add(s);
    // Emptied before the systems run, so a frame that throws does not send its commands again on
    // the next step.
    _next.clear();
    try {
        _plix->Groups().Run();
    } catch (...) {
        // The signals' frame is ended on this path too. The copying below is skipped, so _last
        // still holds the previous frame.
        s.OnFrameEnd();
        throw;
    }
    _last.Clear();
    for (const auto& e : s.Get<shell::MoneyChangedEvent>()) _last.money.push_back(e);
    _last.incomeChanged = s.Get<shell::IncomeChangedEvent>().Count();
    for (const auto& e : s.Get<features::StuffPurchasedEvent>()) _last.purchased.push_back(e);
    _last.relocated = s.Get<shell::AreaRelocatedEvent>().Count();
    for (const auto& e : s.Get<features::AreaPostponedRelocateEvent>()) _last.postponedRelocate.push_back(e);
    _last.startupSwitchEnded = s.Get<shell::StartupSwitchEndedEvent>().Count();
    _last.switchStarted = s.Get<shell::WorldStuffSwitchStartedEvent>().Count();
    _last.switchStepStarted = s.Get<features::WorldStuffSwitchStepStartedEvent>().Count();
    for (const auto& e : s.Get<features::WorldStuffSwitchStepEvent>()) _last.switchStep.push_back(e.Id);
    // Several switches may end in one frame: the count takes them all, while the id kept is that
    // of the last event.
    for (const auto& e : s.Get<shell::WorldStuffSwitchEndedEvent>()) {
        ++_last.switchEnded;
        _last.lastIdWithReact = e.LastIdWithReact;
    }
    for (const auto& e : s.Get<features::TapHoldInputEvent>()) _last.holdInputs.push_back(e.IsHolding);
    _last.holdStarted = s.Get<shell::TapHoldStartedEvent>().Count();
    _last.holdEnded = s.Get<shell::TapHoldEndedEvent>().Count();
    for (const auto& e : s.Get<features::TapHoldTickEvent>()) _last.holdTicks.push_back(e.HoldRatio);
    for (const auto& e : s.Get<features::TapHoldRestoreEvent>()) _last.holdRestores.push_back(e.HoldRatio);
    for (const auto& e : s.Get<features::MoneyBubbleSpawnEvent>()) _last.bubbleSpawns.push_back(e.BubbleType);
    for (const auto& e : s.Get<features::MoneyBubbleInteractEvent>()) _last.bubbleInteracts.push_back(e);
    for (const auto& e : s.Get<features::MoneyBubbleCatchEvent>()) _last.bubbleCatches.push_back(e.BubbleType);
    for (const auto& e : s.Get<features::MoneyBubbleMissEvent>()) _last.bubbleMisses.push_back(e.BubbleType);
    for (const auto& e : s.Get<features::TaskCreatedEvent>()) _last.taskCreated.push_back(e.Slot);
    for (const auto& e : s.Get<features::TaskProgressChangedEvent>()) _last.taskProgress.push_back(e.Slot);
    for (const auto& e : s.Get<features::TaskCompletedEvent>()) _last.taskCompleted.push_back(e.Slot);
    for (const auto& e : s.Get<features::TaskRewardTakenEvent>()) _last.taskRewarded.push_back(e.Slot);
    for (const auto& e : s.Get<shell::GoldChangedEvent>()) _last.gold.push_back(e);
    s.OnFrameEnd();
}

void IdleLoopHarness::Driver::Update() {
    // Host frames stepped before Start find no game and pass without effect.
    if (harness == nullptr || harness->_plix == nullptr) return;
    try {
        harness->RunFrame();
    } catch (...) {
        // current_exception keeps the original type, so a test sees the same exception from Step
        // that the system threw.
        harness->_failure = std::current_exception();
        // This flag stays set after Step has emptied _failure, which is how the destructor still
        // knows of the failure.
        harness->_gameFailed = true;
    }
}

}  // namespace tapcast::root::test
