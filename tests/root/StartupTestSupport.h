#pragma once
// One launch of the game on the stand-ins, headless: a simulated frame host and the game's
// scene over the shipped data, an SDK stand-in writing into the test folder, the start-up
// over preferences, notifications and saves in that folder, and a splash observer that
// records what the splash was told.
// Launches over one folder follow each other as runs of the app do.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "game/root/SystemsOrder.h"
#include "game/root/scene/GameScene.h"
#include "game/root/startup/GameStartup.h"
#include "game/root/startup/ILoadingSplash.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "modules/notifications/NotificationAgentAndroid.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/ads/AdNetworkTypes.h"
#include "platform/device/AppPackage.h"
#include "platform/frame/FrameHost.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/NarrativeNextDriver.h"

namespace tapcast::root::test {

// "show", "hide", "p" (the value in Values) and "show_for" (the seconds in ShowForSecs) in call order.
class RecordingSplash final : public ILoadingSplash {
public:
    void Show() override { Calls.push_back("show"); }
    void Hide() override { Calls.push_back("hide"); }
    void SetProgress(float progress) override {
        Calls.push_back("p");
        Values.push_back(progress);
    }
    void StartShowFor(float secs) override {
        Calls.push_back("show_for");
        ShowForSecs.push_back(secs);
    }
    std::vector<std::string> Calls;
    std::vector<float> Values;
    std::vector<float> ShowForSecs;
};

inline std::filesystem::path RepoData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

// A simulated ad network whose rewarded videos load at once and last 20 s, with no
// interstitial to compete and no music pause.
inline platform::AdNetworkSettings InstantRewardedNetwork() {
    platform::AdNetworkSettings s;
    s.rewarded.loadDelaySeconds = 0;
    s.rewarded.lengthSeconds = 20;
    s.interstitial.fills = false;
    s.pauseGameMusic = false;
    return s;
}

// The game's own scene over the shipped data of the default mode.
struct StartupLaunch {
    // `configure` runs on the component before its first frame; `store`, when given, is the
    // store the payments module buys from (the test scripts its answers).
    StartupLaunch(const std::filesystem::path& folder, std::function<void(GameStartup&)> configure = {},
                  ESettingsPreset preset = ESettingsPreset::Release, platform::SimulatedStore* store = nullptr)
        : host(platform::FrameHostSettings{}),
          scene(host),
          sdk(SdkSettings(folder)),
          prefs(folder / "prefs.json"),
          device(folder / "notifications.json"),
          package(prefs) {
        platform::SdkStandIn::Install(&sdk);
        modules::SdkFacades::ResetForTests();
        modules::DM_RemoteConfigHelper::DestroyInstance();
        GameSceneOptions options;
        options.DataRoot = RepoData();
        options.Preset = preset;
        options.SplashObserver = &splash;
        StartupEnvironment& env = options.Environment;
        env.FilesDirectory = folder;
        env.Store = store;
        env.Prefs = &prefs;
        env.Package = &package;
        env.DeviceLocale = platform::DeviceLocaleInfo{"en", "us"};
        env.Offline.useDeviceClock = true;
        env.CreateNotificationAgent = [this] { return std::make_unique<modules::NotificationAgentAndroid>(device); };
        game = std::make_unique<GameScene>(scene, std::move(options));
        startup = &game->Startup();
        ui = &game->Ui();
        narrativeDriver = &scene.CreateObject("NarrativeNextDriver").AddComponent<NarrativeNextDriver>(*startup);
        if (!game->Modes().Modes.empty()) {
            std::shared_ptr<features::ConfigNarrative>& narrative = game->Modes().Modes.front().Configs.Narrative;
            shippedNarrative = narrative;
            if (narrative != nullptr) {
                narrative = std::make_shared<features::ConfigNarrative>(*narrative);
                narrative->SetScenes({});
            }
        }
        if (configure) configure(*startup);
    }
    ~StartupLaunch() {
        // The driver is an object of the game's scene: gone with it when a test reset the game first.
        if (game != nullptr) narrativeDriver->IsOn = false;
        game.reset();
        platform::SdkStandIn::Install(nullptr);
        modules::SdkFacades::ResetForTests();
        modules::DM_RemoteConfigHelper::DestroyInstance();
    }
    StartupLaunch(const StartupLaunch&) = delete;

    static platform::SdkStandInSettings SdkSettings(const std::filesystem::path& folder) {
        platform::SdkStandInSettings s;
        s.eventsFile = folder / "sdk_events.jsonl";
        s.remoteValuesFile = folder / "remote_config.json";
        s.geoCode = "us";
        s.breadcrumbCapacity = 100000;
        return s;
    }

    // What the launch does with the narrative scenes (NarrativeNextDriver.h): by default the
    // game is past them; set before the first frame.
    void SetNarrativeScenes(ENarrativeScenes mode) {
        narrativeDriver->Mode = mode;
        if (mode != ENarrativeScenes::Past && !game->Modes().Modes.empty())
            game->Modes().Modes.front().Configs.Narrative = shippedNarrative;
    }
    void KeepScenes() { SetNarrativeScenes(ENarrativeScenes::Keep); }

    // Frames until the sequence ended or failed; false when neither happened in time.
    bool RunStartup(std::uint64_t maxFrames = 60 * 60) {
        return host.StepUntil([&] { return startup->IsStartupDone() || startup->HasFailed(); }, maxFrames);
    }

    // The game log lines at Info and above under `tag`, as the crash breadcrumbs got them.
    std::vector<std::string> LogLines(std::string_view tag) const {
        const std::string prefix = "[Info][DM_LOG:: " + std::string(tag) + "] ";
        std::vector<std::string> lines;
        for (const std::string& crumb : sdk.Breadcrumbs())
            if (crumb.starts_with(prefix)) lines.push_back(crumb.substr(prefix.size()));
        return lines;
    }
    bool Logged(std::string_view text) const { return LoggedCount(text) > 0; }
    int LoggedCount(std::string_view text) const {
        int n = 0;
        for (const std::string& crumb : sdk.Breadcrumbs())
            if (crumb.find(text) != std::string::npos) ++n;
        return n;
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::SdkStandIn sdk;
    platform::Preferences prefs;
    platform::LocalNotifications device;
    platform::AppPackage package;
    RecordingSplash splash;
    std::unique_ptr<GameScene> game;
    GameStartup* startup = nullptr;
    UiContext* ui = nullptr;
    NarrativeNextDriver* narrativeDriver = nullptr;
    std::shared_ptr<features::ConfigNarrative> shippedNarrative;
};

// Adds the system `make` builds after every system of the Main group, so it sees each
// frame's signals once all the game's systems have run.
template <class Make>
void RegisterAtLastFreeMainPlace(shell::SystemsRegistry& registry, Make make) {
    registry.AddObserver([make] { return std::unique_ptr<plix::IPlixSystem>(make()); });
}

}  // namespace tapcast::root::test
