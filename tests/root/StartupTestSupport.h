#pragma once
// One launch of the game on the stand-ins, headless: a simulated frame host and scene, an
// SDK stand-in writing into the test folder, the start-up component over preferences,
// notifications and saves in that folder, and a splash that records what it was told.
// Launches over one folder follow each other as runs of the app do.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "game/root/notifications/ConfigNotificationStatic.h"
#include "game/root/notifications/ConfigNotifs.h"
#include "game/root/startup/GameStartup.h"
#include "game/root/startup/ILoadingSplash.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/configs/AbModesCollection.h"
#include "modules/notifications/NotificationAgentAndroid.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/device/AppPackage.h"
#include "platform/frame/FrameHost.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/RemoteTestConfigs.h"

namespace tapcast::root::test {

// "show", "hide" and "p=<value>" in call order.
class RecordingSplash final : public ILoadingSplash {
public:
    void Show() override { Calls.push_back("show"); }
    void Hide() override { Calls.push_back("hide"); }
    void SetProgress(float progress) override {
        Calls.push_back("p");
        Values.push_back(progress);
    }
    std::vector<std::string> Calls;
    std::vector<float> Values;
};

inline nlohmann::json ShippedConfigJson(std::string_view name) {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    const std::filesystem::path file =
        std::filesystem::path(source != nullptr ? source : ".") / "data" / "configs" / "Ab18Main" / (std::string(name) + ".json");
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

inline shell::AbModesCollection TestModes(shell::EAbMode mode = shell::EAbMode::Ab18Main) {
    shell::AbModesCollection collection;
    shell::ConfigsContext configs = tapcast::testing::MakeTunedConfigs();
    // The shipped area and equipment tables: the Main group's services need playable ones.
    configs.Area = features::ConfigArea::FromJson(ShippedConfigJson("ConfigArea"), "ConfigArea.json");
    configs.Stuffs = features::ConfigStuffs::FromJson(ShippedConfigJson("ConfigStuffs"), "ConfigStuffs.json", configs.Area->Count);
    if (!configs.AdOffers) configs.AdOffers = std::make_shared<features::ConfigAdOffers>();
    if (!configs.Supplies) configs.Supplies = std::make_shared<features::ConfigSupplies>();
    if (!configs.Subs) configs.Subs = std::make_shared<features::ConfigSubs>();
    configs.Money->SecsBetweenPassive = 1;
    configs.Money->SecsBetweenTapInHold = 0.1f;
    configs.Notifs = std::make_shared<features::ConfigNotifs>();
    configs.Notifs->HourMin = 0;
    configs.Notifs->HourMax = 23;
    configs.Notifs->Notifications.push_back(std::make_shared<features::ConfigNotificationStatic>(
        features::ConfigNotificationBase::Common{"static_1", true, 3}, 1, LocalizedText{"TextTable", "static_text"}));
    collection.Modes.push_back({mode, std::move(configs), {}});
    return collection;
}

struct StartupLaunch {
    // `configure` runs on the component before its first frame.
    StartupLaunch(const std::filesystem::path& folder, std::function<void(GameStartup&)> configure = {})
        : host(platform::FrameHostSettings{}),
          scene(host),
          sdk(SdkSettings(folder)),
          prefs(folder / "prefs.json"),
          device(folder / "notifications.json"),
          package(prefs) {
        platform::SdkStandIn::Install(&sdk);
        modules::SdkFacades::ResetForTests();
        modules::DM_RemoteConfigHelper::DestroyInstance();
        collection = TestModes();
        startup = &scene.CreateObject("GameStartup").AddComponent<GameStartup>();
        ui = &scene.CreateObject("Ui").AddComponent<UiContext>();
        ui->SetLoadingSplash(&splash);
        startup->Context().SetUi(*ui);
        host.SetStartupComponent(startup);
        startup->SetReleaseSettings();
        startup->SetAbModesCollection(collection);
        startup->Parts().LoadingSplash = &splash;
        StartupEnvironment& env = startup->Environment();
        env.FilesDirectory = folder;
        env.Prefs = &prefs;
        env.Package = &package;
        env.DeviceLocale = platform::DeviceLocaleInfo{"en", "us"};
        env.Offline.useDeviceClock = true;
        env.CreateNotificationAgent = [this] { return std::make_unique<modules::NotificationAgentAndroid>(device); };
        if (configure) configure(*startup);
    }
    ~StartupLaunch() {
        scene.Destroy(startup->Owner());
        scene.FreeDestroyed();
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
    shell::AbModesCollection collection;
    RecordingSplash splash;
    GameStartup* startup = nullptr;
    UiContext* ui = nullptr;
};

}  // namespace tapcast::root::test
