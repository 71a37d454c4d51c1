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
// Free of the test framework, so the benchmarks build on it too (IdleLoopHarness.cpp is
// built into both).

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
#include "platform/sdk/SdkStandIn.h"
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
std::filesystem::path SourceData();

// The default mode's configs as shipped, through the start-up's readers; configs the data
// folder does not ship yet are neutral stand-ins.
shell::ConfigsContext ShippedIdleLoopConfigs();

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

    explicit IdleLoopHarness(double frameDelta = kDelta, shell::ConfigsContext configs = ShippedIdleLoopConfigs());
    ~IdleLoopHarness();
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
    std::string SaveText() const;
    static shell::ModelsContext LoadText(const std::string& text);

    // Builds the services and the Main group over the configs and the save and activates the
    // group. Frames then run the start-up switch; RunUntilStartupSwitchEnded waits for it.
    void Start();
    // Frames until the start-up switch has ended (holds are refused before it).
    void RunUntilStartupSwitchEnded(int maxFrames = 32 * 60);

    // One engine frame with the Main group's run inside it. A system's exception passes out.
    // The frame's events stay valid until the next step.
    const IdleLoopFrame& Step();
    // Frames while `each` (given every frame) says go on, at most `frames` of them.
    void Step(int frames, const std::function<void(const IdleLoopFrame&)>& each = {});
    // Frames until `done` (asked after each) holds, at most `secs` of game time; false when it
    // never held.
    bool StepUntil(const std::function<bool()>& done, double secs);
    // Simulated seconds since the harness was made.
    double Now() const { return _host.Time(); }
    double FrameDelta() const { return _host.SimulatedDelta(); }

    // ---- the player, for the next frame ----
    void Buy(shell::EStuffId id);
    void Relocate();
    void SwitchBulkMode();
    // Closes the screen shown now, as its close button would.
    void CloseShownScreen();
    // Any other signal for the next frame.
    void Add(std::function<void(plix::PlixSignalsContext&)> add) { _next.push_back(std::move(add)); }
    void FingerDown() { _scene.GetInput().TouchDown({100, 100}); }
    void FingerUp() { _scene.GetInput().TouchUp(); }
    void SetOverUi(bool over) { _scene.Events().SetPointerOverUIOverride(over); }

    // The cheapest step the purchasing state allows now (an unlock, its whole first tier,
    // counts as one step), if any.
    std::optional<shell::EStuffId> CheapestAffordableStep();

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
    // How the start is launched, for the start-up reports (before Start).
    void SetLaunchType(shell::EGameLaunchType type) { _context.launchType = type; }
    // The stand-in the catalogue's events reach (its records and events file).
    platform::SdkStandIn& Sdk() { return _ownSdk.sdk; }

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
        void Update() override;
    };

    // Systems read the engine's frame time and the scene's input through the current ones;
    // several games may live side by side in one test.
    void MakeCurrent();

    static platform::FrameHostSettings Frames(double delta);
    // One file per test process: ctest runs the cases side by side.
    static std::filesystem::path PrefsFile();

    // The game's own registrations, less what needs the scene: the screen manager shows the
    // stand-in screen, and the head-up display's systems, the hold bar, the fireboost's, the
    // offline income's and the area's screens, icons, effect and button, the settings and the
    // stage reward screens, which draw on the
    // scene's panels, screens and world objects, are left out. Audio plays into sources of this scene
    // and vibration goes nowhere.
    void RegisterFeatures();

    void RunFrame();

    platform::FrameHost _host;
    platform::scene::Scene _scene;
    shell::ConfigsContext _configs;
    shell::ModelsContext _models;
    platform::Preferences _prefs;
    modules::OfflineManager _offline{{}, _prefs};
    modules::AdsManager _ads;
    // The catalogue's events go to an SDK stand-in of the harness's own, writing beside the
    // preferences, installed before the catalogue is made and removed after it goes.
    struct OwnSdk {
        OwnSdk() : sdk(Settings()) { platform::SdkStandIn::Install(&sdk); }
        ~OwnSdk() {
            platform::SdkStandIn::Install(nullptr);
            std::error_code ignored;
            std::filesystem::remove(sdk.EventsFile(), ignored);
        }
        static platform::SdkStandInSettings Settings() {
            platform::SdkStandInSettings s;
            s.eventsFile = std::filesystem::temp_directory_path() /
                           ("tapcast-idleloop-sdk-events-" + std::to_string(::getpid()) + ".jsonl");
            return s;
        }
        platform::SdkStandIn sdk;
    } _ownSdk;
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
