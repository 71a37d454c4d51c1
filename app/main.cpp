// tapcast: the game on this machine's stand-ins (scene, SDK, ad network, store, notifications).

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "game/root/scene/GameScene.h"
#include "ui/scaling/ScreenScaler.h"
#include "modules/remote/DM_RemoteConfigHelper.h"
#include "modules/time/OfflineManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/assets/DataRoot.h"
#include "platform/console/Console.h"
#include "platform/device/AppPackage.h"
#include "platform/files/AppPaths.h"
#include "platform/frame/FrameHost.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/render/GameWindow.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/store/SimulatedStore.h"
#include "platform/store/StoreCatalog.h"

namespace {

constexpr std::string_view kVersionName = "1.0.0";
// The window's default size: half the 1080 x 1920 reference canvas.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// Frames after which a vsync that does not hold the frame back is found out (a second at 60 Hz).
constexpr std::uint64_t kVsyncCheckFrames = 60;

constexpr std::string_view kHelp = R"(usage: tapcast [options]

  --data-dir DIR        where saves, logs, preferences and the stand-ins' records live
                        (default: $XDG_DATA_HOME/tapcast, else ~/.local/share/tapcast)
  --frames N            run N frames, then quit as the app quits (saves on the way out)
  --simulate            fixed 1/60 s per frame as fast as the CPU allows, the UTC clock
                        moving in step; without it, real time at the target frame rate
  --preset debug|release  settings of a debug or a release build (default: release)
  --locale CODE         the device's language, optionally with its region (de, pt_BR)
  --time-server URL     the network-time endpoint (default: the bundled time server,
                        http://127.0.0.1:47600/)
  --opened-by-notification ID  start as if the notification ID had been tapped
  --window              play in a window (the default when DISPLAY or WAYLAND_DISPLAY is set)
  --headless            no window, even with a display (the default with --simulate)
  --screenshot FILE     at the last frame (see --frames), write what the screen shows as a PNG;
                        headless, the same picture is drawn without any display
  --autoplay            with --preset debug: the autoplay bot plays the game hands-off from the
                        first frame of play (holding the tap, buying, relocating, taking the
                        stages and the time away) at its raised time scale, and writes a
                        summary line every ten minutes of game time and at the end
  --help                this text

Signals: SIGINT and SIGTERM quit (saving first); SIGTSTP pauses (saving) and stops the
process; SIGCONT resumes it.

In the window the mouse is the finger (hold to earn, click to buy and close, drag to
scroll) and keys reach the game by name (the debug console's hot keys). Closing the
window quits (saving first); minimising it or leaving it pauses the game, coming back
resumes it.
)";

struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> frames;
    bool simulate = false;
    bool autoplay = false;
    tapcast::root::ESettingsPreset preset = tapcast::root::ESettingsPreset::Release;
    std::optional<std::string> locale;
    std::optional<std::string> timeServer;
    std::optional<std::string> openedByNotification;
    std::optional<std::filesystem::path> screenshot;
    bool window = false;
    bool headless = false;
    bool help = false;
};

std::atomic<bool> g_quit{false};
std::atomic<bool> g_stop{false};

void OnQuitSignal(int) { g_quit.store(true); }
void OnStopSignal(int) { g_stop.store(true); }

int Fail(std::string_view message) {
    std::cerr << "tapcast: " << message << '\n';
    return 2;
}

// Empty on success, else the one line to print.
std::string Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)name;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--simulate") {
            options.simulate = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--data-dir" || arg == "--frames" || arg == "--preset" || arg == "--locale" ||
                   arg == "--time-server" || arg == "--opened-by-notification" || arg == "--screenshot") {
            const std::optional<std::string> v = value(arg);
            if (!v) return std::string(arg) + " needs a value";
            if (arg == "--data-dir") {
                if (v->empty()) return "--data-dir needs a folder";
                options.dataDir = *v;
            } else if (arg == "--frames") {
                std::uint64_t n = 0;
                const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                if (ec != std::errc() || end != v->data() + v->size())
                    return "--frames needs a whole number of frames, not '" + *v + "'";
                options.frames = n;
            } else if (arg == "--preset") {
                const auto preset = tapcast::root::ParseSettingsPreset(*v);
                if (!preset) return "--preset is debug or release, not '" + *v + "'";
                options.preset = *preset;
            } else if (arg == "--locale") {
                options.locale = *v;
            } else if (arg == "--time-server") {
                options.timeServer = *v;
            } else if (arg == "--screenshot") {
                if (v->empty()) return "--screenshot needs a file";
                options.screenshot = *v;
            } else {
                options.openedByNotification = *v;
            }
        } else {
            return "unknown option '" + std::string(arg) + "' (see --help)";
        }
    }
    if (options.window && options.headless) return "--window and --headless exclude each other";
    return {};
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
    return false;
}

// The folder exists and takes a file.
bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return false;
    const std::filesystem::path probe = folder / ".tapcast-write-probe";
    {
        std::ofstream out(probe);
        if (!(out << "ok") || !out.flush()) return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

tapcast::platform::DeviceLocaleInfo LocaleOf(std::string_view code) {
    tapcast::platform::DeviceLocaleInfo info;
    const std::size_t cut = code.find_first_of("_-");
    std::string lang(code.substr(0, cut));
    std::string region(cut == std::string_view::npos ? std::string_view{} : code.substr(cut + 1));
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    info.language = lang;
    info.region = region;
    return info;
}

// One line when the network clock is first known: until then a pause notes no online time
// and the next resume measures no absence (scripts and tests wait for it).
void ReportNetworkClock(const tapcast::root::GameScene& game, bool& reported) {
    if (reported) return;
    const tapcast::modules::OfflineManager* offline = game.Startup().OfflineManager();
    double netTime = 0;
    if (offline == nullptr || !offline->TryGetNetTime(netTime)) return;
    reported = true;
    plix::PlixLogger::Info(plix::ELogTag::Offline, "tapcast: network clock read");
}

}  // namespace

int main(int argc, char** argv) {
    namespace platform = tapcast::platform;
    Options options;
    if (const std::string error = Parse(argc, argv, options); !error.empty()) return Fail(error);
    if (options.help) {
        std::cout << kHelp;
        return 0;
    }
    if (options.locale && LocaleOf(*options.locale).language.empty())
        return Fail("--locale needs a language code, not '" + *options.locale + "'");

    const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : platform::DataDirectory();
    if (!IsWritableFolder(dataDir)) return Fail("the data folder " + dataDir.string() + " is not writable");
    platform::SetDataDirectory(dataDir);
    plix::PlixLogger::SetLogFolder(dataDir);

    platform::FrameHostSettings hostSettings;
    hostSettings.mode = options.simulate ? platform::FrameMode::Simulated : platform::FrameMode::RealTime;
    platform::FrameHost host(hostSettings);
    platform::scene::Scene scene(host);
    // The window, or headless; a drawn game shows the phone's screen at half the reference
    // canvas, the window then following its drawable size.
    std::unique_ptr<platform::render::GameWindow> window;
    bool pacedByVsync = false;
    std::unique_ptr<platform::render::SoftwareCanvas> picture;
    const bool wantWindow = options.window || (!options.headless && !options.simulate && HasDisplay());
    if (wantWindow) {
        try {
            window = std::make_unique<platform::render::GameWindow>(
                platform::render::WindowSettings{.width = kWindowWidth, .height = kWindowHeight});
            window->ApplyPendingSize(scene.GetScreen());
            // Presenting waits for the display's refresh: the frame host then does not pace.
            if (window->HasVsync() && !options.simulate) host.SetTargetFrameRate(0);
            pacedByVsync = host.TargetFrameRate() == 0 && hostSettings.targetFrameRate > 0;
        } catch (const std::exception& e) {
            if (options.window) return Fail(std::string("cannot open the window: ") + e.what());
            std::cerr << "tapcast: no window (" << e.what() << "), running headless\n";
        }
    }
    if (!window && options.screenshot) {
        scene.GetScreen().SetSize(kWindowWidth, kWindowHeight);
        try {
            picture = std::make_unique<platform::render::SoftwareCanvas>(kWindowWidth, kWindowHeight);
        } catch (const std::exception& e) {
            return Fail(std::string("cannot draw the screenshot: ") + e.what());
        }
    }
    // Before the ads manager subscribes: the network takes revenue-paid subscribers only
    // until the SDK's set-up.
    platform::SimulatedAdNetwork adNetwork(host);

    const std::filesystem::path dataRoot = platform::DefaultDataRoot();
    const std::filesystem::path catalog = dataRoot / "store" / platform::StoreCatalog::FILE_NAME;
    if (std::filesystem::exists(catalog))
        platform::SimulatedStore::ConfigureInstance(platform::StoreCatalog::LoadFile(catalog), {});
    platform::AppPackage::Instance().SetVersionName(std::string(kVersionName));
    if (options.openedByNotification)
        platform::LocalNotifications::Instance().SetOpenedByNotification(*options.openedByNotification);

    tapcast::root::GameSceneOptions sceneOptions;
    sceneOptions.Preset = options.preset;
    sceneOptions.DataRoot = dataRoot;
    sceneOptions.Environment.FilesDirectory = dataDir;
    if (options.locale) sceneOptions.Environment.DeviceLocale = LocaleOf(*options.locale);
    if (options.timeServer) sceneOptions.Environment.Offline.url = *options.timeServer;
    std::unique_ptr<tapcast::root::GameScene> scenePtr;
    try {
        scenePtr = std::make_unique<tapcast::root::GameScene>(scene, std::move(sceneOptions));
    } catch (const std::exception& e) {
        return Fail(std::string("scene: ") + e.what());
    }
    tapcast::root::GameScene& game = *scenePtr;
    if (!game.ModesError().empty()) std::cerr << "tapcast: configs: " << game.ModesError() << '\n';

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGTSTP, OnStopSignal);

    int code = 0;
    std::uint64_t frames = 0;
    bool reported = false;
    bool clockReported = false;
    // What the screen shows at the last frame, before the quit path changes it.
    const auto screenshot = [&] {
        if (!options.screenshot) return;
        bool written = false;
        if (window) {
            written = window->SaveScreenshot(scene, *options.screenshot);
        } else if (picture) {
            picture->Draw(scene);
            written = picture->SavePng(*options.screenshot);
        }
        if (!written) code = 1;
        options.screenshot.reset();
    };
    const auto log = [](const char* line) { plix::PlixLogger::Info(plix::ELogTag::Startup, line); };
    // The autoplay bot starts at the first frame of play and says where it got at the end.
    bool autoplayAsked = false;
    const auto startAutoplay = [&] {
        if (!options.autoplay || autoplayAsked || !game.Startup().IsStartupDone()) return;
        autoplayAsked = true;
        if (auto* bot = tapcast::features::QaAutoTest::Inst())
            bot->Run();
        else
            plix::PlixLogger::Warn(plix::ELogTag::Debug, "tapcast: --autoplay plays only with --preset debug");
    };
    const auto beforeQuit = [&] {
        screenshot();
        if (auto* bot = tapcast::features::QaAutoTest::Inst(); bot != nullptr && bot->IsRunning()) bot->LogSummary();
    };
    auto pacingStart = std::chrono::steady_clock::now();
    while (!host.HasQuit()) {
        if (window) {
            const platform::render::WindowEvents events = window->BeginFrame(scene);
            // A resized window: the new size from the next frame on, the screen fitted again.
            if (events.resized) game.ScreenScaler().FitAfterResize();
            if (events.closeRequested && !g_quit.load()) {
                log("tapcast: window closed -> quit");
                g_quit.store(true);
            }
            if (events.pause && *events.pause != host.IsPaused()) {
                // As a phone app leaving the screen and coming back: the pause path, the
                // process running on, then the resume path.
                host.Pause(*events.pause);
                log(*events.pause ? "tapcast: window minimised or left -> paused" : "tapcast: window back -> resumed");
            }
        }
        if (g_quit.load()) {
            beforeQuit();
            host.Quit();
            break;
        }
        if (g_stop.exchange(false)) {
            // As a phone app going to the background: the pause path, then stopped until
            // SIGCONT, then the resume path.
            host.Pause(true);
            plix::PlixLogger::Info(plix::ELogTag::Startup, "tapcast: SIGTSTP -> paused");
            // SIGSTOP, not the default SIGTSTP: the kernel drops a default-action SIGTSTP in
            // a process group without a controlling parent (a game started by a service or
            // a script that has gone), so the game would never stop and never see SIGCONT.
            platform::Console::Flush();
            std::raise(SIGSTOP);
            host.Pause(false);
            plix::PlixLogger::Info(plix::ELogTag::Startup, "tapcast: SIGCONT -> resumed");
            continue;
        }
        if (window && host.IsPaused()) {
            platform::Console::Flush();
            window->WaitForEvent(100);
            continue;
        }
        if (options.frames && frames >= *options.frames) {
            beforeQuit();
            host.Quit();
            break;
        }
        host.Step();
        ++frames;
        if (window) window->Draw(scene);
        // A driver may grant vsync and not wait for the refresh (a virtual display): then the
        // frame host paces again. Measured over a second's frames after start-up's first.
        if (pacedByVsync && frames == kVsyncCheckFrames) pacingStart = std::chrono::steady_clock::now();
        if (pacedByVsync && frames == 2 * kVsyncCheckFrames) {
            pacedByVsync = false;
            if (std::chrono::steady_clock::now() - pacingStart < std::chrono::milliseconds(500)) {
                host.SetTargetFrameRate(hostSettings.targetFrameRate);
                log("tapcast: vsync does not wait, the frame rate is paced");
            }
        }
        ReportNetworkClock(game, clockReported);
        startAutoplay();
        if (game.Startup().HasFailed() && !reported) {
            reported = true;
            std::cerr << "tapcast: start-up failed: " << game.Startup().Failure() << '\n';
            code = 1;
            host.Quit();
        }
    }
    // The remote values helper unsubscribes from the SDK facades' event when it goes; both are
    // process-wide, so end it here while the facades still exist.
    tapcast::modules::DM_RemoteConfigHelper::DestroyInstance();
    return code;
}
