#pragma once
// The idle loop headless: the game's own feature registrations (RegisterAllFeatures) and the
// Main group in its order (game/root/SystemsOrder.h) over the shipped configs of the default
// mode and a new game (or a given save), run by a start-up component inside each simulated
// engine frame.
// Configs the data folder does not ship yet get neutral stand-ins (every upgrade at value 1,
// no supplies going, no subscribers). Screens are one stand-in screen for every type, so a
// shown screen is whatever the screen manager was last told to show; the test plays the
// player who closes it. Commands given between frames go into the next frame, ahead of every
// system; each frame's events are kept for the test.
//
// Header-only, and free of the test framework, so the benchmarks build on it too.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/analytics/AnalyticsManager.h"
#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Events/AreaPostponedRelocateEvent.h"
#include "features/area/Services/AreaService.h"
#include "features/audio/Services/AudioManager.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/money/Services/MoneyService.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money-bubble/Events/MoneyBubbleInteractEvent.h"
#include "features/money-bubble/Events/MoneyBubbleMissEvent.h"
#include "features/money-bubble/Events/MoneyBubbleSpawnEvent.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/Systems/OfflineIncomeSystem.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "features/tap-hold/Events/TapHoldRestoreEvent.h"
#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Events/TaskProgressChangedEvent.h"
#include "features/tasks/Events/TaskRewardTakenEvent.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/vibration/Services/IVibrationAgent.h"
#include "features/vibration/Services/VibrationManager.h"
#include "game/root/PlixContext.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepStartedEvent.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"
#include "tests/world/WorldTestSupport.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "game/root/RegisterAllFeatures.h"
#include "game/root/configs/ConfigReaders.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/IncomeChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "game/shell/time/ShellSystems.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "modules/ads/AdsManager.h"
#include "modules/cultures/CulturesManager.h"
#include "modules/notifications/NotificationAgentDummy.h"
#include "modules/notifications/NotificationManager.h"
#include "modules/time/OfflineManager.h"
#include "platform/device/AppPackage.h"
#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tests/features/PiggyTestConfigs.h"
#include "tests/features/SceneStandIns.h"
#include "tests/support/TestContextForSystems.h"
#include "ui/screens/UiScreensSystem.h"

namespace tapcast::root::test {

// The shipped data folder of the sources.
inline std::filesystem::path SourceData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// The default mode's configs as shipped, through the start-up's readers; configs the data
// folder does not ship yet are neutral stand-ins.
inline shell::ConfigsContext ShippedIdleLoopConfigs() {
    const std::filesystem::path folder = SourceData() / "configs" / "Ab18Main";
    ConfigReaders readers;
    RegisterConfigReaders(readers);
    shell::ConfigsContext c;
    for (const ConfigReader& entry : readers.Entries()) {
        if (!entry.Read) continue;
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

// What the Main group added in one frame.
struct IdleLoopFrame {
    std::vector<shell::MoneyChangedEvent> money;
    int incomeChanged = 0;
    std::vector<features::StuffPurchasedEvent> purchased;
    int relocated = 0;
    std::vector<features::AreaPostponedRelocateEvent> postponedRelocate;
    int startupSwitchEnded = 0;
    std::vector<bool> holdInputs;
    int holdStarted = 0;
    int holdEnded = 0;
    std::vector<float> holdTicks;     // HoldRatio of each
    std::vector<float> holdRestores;  // HoldRatio of each
    std::vector<features::EBubbleType> bubbleSpawns;
    std::vector<features::MoneyBubbleInteractEvent> bubbleInteracts;
    std::vector<features::EBubbleType> bubbleCatches;
    std::vector<features::EBubbleType> bubbleMisses;
    // The task events' slots, and the gold changes.
    std::vector<int> taskCreated;
    std::vector<int> taskProgress;
    std::vector<int> taskCompleted;
    std::vector<int> taskRewarded;
    std::vector<shell::GoldChangedEvent> gold;
    // The world's equipment switch.
    int switchStarted = 0;
    int switchStepStarted = 0;
    std::vector<shell::EStuffId> switchStep;
    int switchEnded = 0;
    std::optional<shell::EStuffId> lastIdWithReact;

    // Room for the busiest frames, so that keeping the events allocates nothing.
    IdleLoopFrame() {
        for (auto* list : {&holdTicks, &holdRestores}) list->reserve(kRoom);
        money.reserve(kRoom);
        purchased.reserve(kRoom);
        postponedRelocate.reserve(kRoom);
        holdInputs.reserve(kRoom);
        for (auto* list : {&bubbleSpawns, &bubbleCatches, &bubbleMisses}) list->reserve(kRoom);
        bubbleInteracts.reserve(kRoom);
        for (auto* list : {&taskCreated, &taskProgress, &taskCompleted, &taskRewarded}) list->reserve(kRoom);
        gold.reserve(kRoom);
        switchStep.reserve(kRoom);
    }
    static constexpr std::size_t kRoom = 64;

    // Empties the lists and keeps their storage, so keeping the events allocates nothing.
    void Clear() {
        money.clear();
        incomeChanged = 0;
        purchased.clear();
        relocated = 0;
        postponedRelocate.clear();
        startupSwitchEnded = 0;
        holdInputs.clear();
        holdStarted = holdEnded = 0;
        holdTicks.clear();
        holdRestores.clear();
        bubbleSpawns.clear();
        bubbleInteracts.clear();
        bubbleCatches.clear();
        bubbleMisses.clear();
        for (auto* list : {&taskCreated, &taskProgress, &taskCompleted, &taskRewarded}) list->clear();
        gold.clear();
        switchStarted = switchStepStarted = switchEnded = 0;
        switchStep.clear();
        lastIdWithReact.reset();
    }

    // The sum of the frame's money changes from one source.
    float MoneyFrom(shell::ESource source) const {
        float sum = 0;
        for (const shell::MoneyChangedEvent& e : money)
            if (e.Source == source) sum += e.Delta;
        return sum;
    }
};

class IdleLoopHarness {
public:
    // Frames of 1/32 s by default, exact in binary.
    static constexpr double kDelta = 1.0 / 32;

    explicit IdleLoopHarness(double frameDelta = kDelta, shell::ConfigsContext configs = ShippedIdleLoopConfigs())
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
        _driver->harness = this;
        _host.SetStartupComponent(_driver);
    }
    ~IdleLoopHarness() {
        _host.SetStartupComponent(nullptr);
        // A game whose start or frame threw cannot be freed cleanly: that test has failed
        // already and goes on to report it; any other failing free ends the program.
        try {
            if (_plix != nullptr) _plix->Free();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "IdleLoopHarness: freeing the game: %s\n", e.what());
            if (!_gameFailed) std::terminate();
        }
        if (_context.audio != nullptr) _context.audio->Free();
        _plix.reset();
        _services.reset();
        std::error_code ignored;
        std::filesystem::remove(PrefsFile(), ignored);
    }
    IdleLoopHarness(const IdleLoopHarness&) = delete;
    IdleLoopHarness& operator=(const IdleLoopHarness&) = delete;

    shell::ConfigsContext& Configs() { return _configs; }
    shell::ModelsContext& Models() { return _models; }
    shell::ModelGame& Game() { return *_models.Game; }
    // Replaces the save (before Start).
    void UseModels(const shell::ModelsContext& models) { _models = models; }
    // The start-up settings the services are made with (narrative off unless set), and the
    // system registrations, for a test's stand-in (before Start).
    shell::ServiceConstructionArgs& ServiceArgs() { return _serviceArgs; }
    shell::SystemsRegistry& Systems() { return _systems; }
    // The save as the saver writes it, and a save read back from that text.
    std::string SaveText() const { return nlohmann::json(_models).dump(); }
    static shell::ModelsContext LoadText(const std::string& text) {
        return nlohmann::json::parse(text).get<shell::ModelsContext>();
    }

    // Builds the services and the Main group over the configs and the save and activates the
    // group. Frames then run the start-up switch; RunUntilStartupSwitchEnded waits for it.
    void Start() {
        MakeCurrent();
        _services = std::make_unique<shell::ServicesContext>(_servicesRegistry, _serviceArgs, _configs, _models);
        _context.services = _services.get();
        // The world as the game's start makes it: initialised over the shipped data and the
        // save's area loaded, polled once a frame, before the systems initialise.
        _world = std::make_unique<world::testing::ShippedWorld>(_host);
        _world->LoadArea(_models.Game->Area);
        _context.assets = &_world->context.assets;
        _context.world = _world->world;
        MakeCurrent();
        _plix = std::make_unique<PlixContext>(_context, _systems);
        _context.plix = _plix.get();
        try {
            _plix->Init();
        } catch (...) {
            _gameFailed = true;
            throw;
        }
    }
    // Frames until the start-up switch has ended (holds are refused before it).
    void RunUntilStartupSwitchEnded(int maxFrames = 32 * 60) {
        for (int i = 0; i < maxFrames; ++i)
            if (Step().startupSwitchEnded > 0) return;
        throw std::runtime_error("the start-up switch did not end");
    }

    // One engine frame with the Main group's run inside it. A system's exception passes out.
    // The frame's events stay valid until the next step.
    const IdleLoopFrame& Step() {
        MakeCurrent();
        _host.Step();
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
        return _last;
    }
    // Frames while `each` (given every frame) says go on, at most `frames` of them.
    void Step(int frames, const std::function<void(const IdleLoopFrame&)>& each = {}) {
        for (int i = 0; i < frames; ++i) {
            const IdleLoopFrame& f = Step();
            if (each) each(f);
        }
    }
    // Simulated seconds since the harness was made.
    double Now() const { return _host.Time(); }
    double FrameDelta() const { return _host.SimulatedDelta(); }

    // ---- the player, for the next frame ----
    void Buy(shell::EStuffId id) { _next.push_back([id](plix::PlixSignalsContext& s) { s.Get<features::StuffPurchaseCmd>().Add().Id = id; }); }
    void Relocate() { _next.push_back([](plix::PlixSignalsContext& s) { s.Get<features::AreaRelocateCmd>().Add(); }); }
    void SwitchBulkMode() {
        _next.push_back([](plix::PlixSignalsContext& s) { s.Get<features::StuffsBulkModeSwitchCmd>().Add(); });
    }
    // Closes the screen shown now, as its close button would.
    void CloseShownScreen() {
        const shell::ScreenType shown = Screens().ShownScreenType();
        if (shown.IsNull()) return;
        _next.push_back([shown](plix::PlixSignalsContext& s) { s.Get<shell::ScreenHideCmd>().Add().ScreenType = shown; });
    }
    // Any other signal for the next frame.
    void Add(std::function<void(plix::PlixSignalsContext&)> add) { _next.push_back(std::move(add)); }
    void FingerDown() { _scene.GetInput().TouchDown({100, 100}); }
    void FingerUp() { _scene.GetInput().TouchUp(); }
    void SetOverUi(bool over) { _scene.Events().SetPointerOverUIOverride(over); }

    // The cheapest step the purchasing state allows now (an unlock, its whole first tier,
    // counts as one step), if any.
    std::optional<shell::EStuffId> CheapestAffordableStep() {
        std::optional<shell::EStuffId> best;
        float bestCost = 0;
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
            const auto id = static_cast<shell::EStuffId>(i);
            const features::StuffPurchasingStateDTO s = Purchasing().GetStuffPurchasingState(id);
            if (!features::Extension::Has(s.State, features::EStuffPurchasingState::PurchasePossible)) continue;
            if (!best || s.LevelsCost < bestCost) {
                best = id;
                bestCost = s.LevelsCost;
            }
        }
        return best;
    }

    // ---- the services ----
    template <class T>
    T& Service() {
        return _services->Get<T>();
    }
    features::MoneyService& Money() { return Service<features::MoneyService>(); }
    features::IncomeService& Income() { return Service<features::IncomeService>(); }
    features::StuffsService& Stuffs() { return Service<features::StuffsService>(); }
    features::StuffsCostService& Cost() { return Service<features::StuffsCostService>(); }
    features::StuffsPurchasingStateService& Purchasing() { return Service<features::StuffsPurchasingStateService>(); }
    features::AreaService& Area() { return Service<features::AreaService>(); }
    features::TapHoldService& TapHold() { return Service<features::TapHoldService>(); }
    shell::ScreensService& Screens() { return Service<shell::ScreensService>(); }
    plix::PlixSignalsContext& Signals() { return _plix->Signals(); }
    plix::PlixSystemsGroup& MainGroup() { return _plix->Groups().GetGroup(shell::ESystemsGroupId::Main); }
    // The world the systems show the equipment in (after Start).
    world::testing::ShippedWorld& World() { return *_world; }
    const shell::SystemsRegistry& SystemsRegistry() const { return _systems; }

private:
    class Context final : public tapcast::testing::TestContextForSystems {
    public:
        ui::IScreenHelper* screenHelper = nullptr;
        modules::OfflineManager* offline = nullptr;
        modules::AdsManager* ads = nullptr;
        features::AnalyticsManager* analytics = nullptr;
        features::AudioManager* audio = nullptr;
        features::VibrationManager* vibration = nullptr;
        ui::IScreenHelper& ScreenHelper() const override { return Need(screenHelper, "ScreenHelper"); }
        features::AudioManager& AudioManager() const override { return Need(audio, "AudioManager"); }
        features::VibrationManager& VibrationManager() const override { return Need(vibration, "VibrationManager"); }
        modules::OfflineManager& OfflineManager() const override { return Need(offline, "OfflineManager"); }
        modules::AdsManager& AdsManager() const override { return Need(ads, "AdsManager"); }
        features::AnalyticsManager& AnalyticsManager() const override { return Need(analytics, "AnalyticsManager"); }
    };

    // The country is never asked for: the harness plays in English.
    class NoGeoCode final : public modules::IGeoCodeSource {
    public:
        void GetGeoCodeWhenReady(GeoCodeCallback) override {}
    };

    class SilentVibration final : public features::IVibrationAgent {
    public:
        bool IsHaptic() const override { return false; }
        void PureLight() override {}
        void PureHeavy() override {}
        void HapticLight() override {}
        void HapticHeavy() override {}
    };

    // The start-up component's frame step: this frame's commands, the group's run, the
    // frame's events kept, then the end of frame of the pools.
    class Driver final : public platform::scene::Cloneable<Driver, platform::scene::Behaviour> {
    public:
        IdleLoopHarness* harness = nullptr;

    protected:
        void Update() override {
            if (harness == nullptr || harness->_plix == nullptr) return;
            try {
                harness->RunFrame();
            } catch (...) {
                harness->_failure = std::current_exception();
                harness->_gameFailed = true;
            }
        }
    };

    // Systems read the engine's frame time and the scene's input through the current ones;
    // several games may live side by side in one test.
    void MakeCurrent() {
        _host.MakeCurrent();
        _scene.MakeCurrent();
    }

    static platform::FrameHostSettings Frames(double delta) {
        platform::FrameHostSettings settings;
        settings.simulatedDelta = delta;
        return settings;
    }
    // One file per test process: ctest runs the cases side by side.
    static std::filesystem::path PrefsFile() {
        return std::filesystem::temp_directory_path() /
               ("tapcast-idleloop-prefs-" + std::to_string(::getpid()) + ".json");
    }

    // The game's own registrations, less what needs the scene: the screen manager shows the
    // stand-in screen, and the head-up display's systems, the hold bar, the fireboost's, the
    // offline income's and the area's screens, icons, effect and button, the settings and the
    // stage reward screens, which draw on the
    // scene's panels, screens and world objects, are left out. Audio plays into sources of this scene
    // and vibration goes nowhere.
    void RegisterFeatures() {
        RegisterAllFeatures(_systems, _servicesRegistry);
        _systems.Replace("UiScreensSystem", [this] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<ui::UiScreensSystem>(
                [this](shell::IContextForSystems&) -> ui::IScreensLookup& { return _screen; }));
        });
        // No offline screens: an absence's income is paid at once.
        _systems.Replace("OfflineIncomeSystem", [] { return std::make_unique<features::OfflineIncomeSystem>(features::OfflineScreensAccess{}); });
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
                                       "UiDonateShopSystem"})
            if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
        // The top panel's subscriber bar and piggy popup, and the restart's offer and sequence
        // over the restart screen, its icon and the narrative screen.
        for (const char* sceneBound : {"UiSubsBarSystem", "UiPiggyNotifSystem", "UiGameRestartOfferSystem", "GameRestartSystem"})
            if (_systems.IsRegistered(sceneBound)) _systems.Unregister(sceneBound);
        // The ad boosts' side icons on the left offers column and their screens.
        if (_systems.IsRegistered("UiAdBoostsIconsSystem")) _systems.Unregister("UiAdBoostsIconsSystem");
        // No store to buy from: the purchase flow is left out.
        if (_systems.IsRegistered("DonateSystem")) _systems.Unregister("DonateSystem");
        _context.audio = &GameSceneObjects::BuildAudio(_scene, _scene.CreateObject("Audio"), SourceData());
        _context.audio->Init();
        _context.vibration = &_vibration;
    }

    void RunFrame() {
        plix::PlixSignalsContext& s = _plix->Signals();
        for (const auto& add : _next) add(s);
        _next.clear();
        try {
            _plix->Groups().Run();
        } catch (...) {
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

    platform::FrameHost _host;
    platform::scene::Scene _scene;
    shell::ConfigsContext _configs;
    shell::ModelsContext _models;
    platform::Preferences _prefs;
    modules::OfflineManager _offline{{}, _prefs};
    modules::AdsManager _ads;
    // The ticket shop's purchases report here; the harness plays none.
    platform::AppPackage _package{_prefs};
    features::AnalyticsManager _analytics{_prefs, _package};
    features::test::FakeScreenHelper _screenHelper;
    features::test::OneScreen _screen;
    features::VibrationManager _vibration{std::make_unique<SilentVibration>()};
    NoGeoCode _geoCodes;
    modules::CulturesManager _cultures{_geoCodes, _prefs, platform::DeviceLocaleInfo{"en", "us"}};
    // Permission requests are noted in the harness's preferences.
    modules::NotificationManager _notifications{std::make_unique<modules::NotificationAgentDummy>(_prefs)};
    shell::ServicesRegistry _servicesRegistry;
    shell::ServiceConstructionArgs _serviceArgs;
    shell::SystemsRegistry _systems = PlixOrderedSystemsContainer::CreateRegistry();
    Context _context;
    // Declared after what they point into, so they go first.
    std::unique_ptr<shell::ServicesContext> _services;
    std::unique_ptr<PlixContext> _plix;
    std::unique_ptr<world::testing::ShippedWorld> _world;
    Driver* _driver = nullptr;
    std::vector<std::function<void(plix::PlixSignalsContext&)>> _next;
    IdleLoopFrame _last;
    std::exception_ptr _failure;
    bool _gameFailed = false;  // stays set once the start or a frame threw
};

}  // namespace tapcast::root::test
