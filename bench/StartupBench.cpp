// The game's start in simulated mode: building the code-built scene and stepping frames until
// the first frame of the Main group, against stepping an empty scene for the same number of
// frames (the ratio is what the start-up sequence costs on top of the frame loop). Then one
// Main frame of the started game against one frame of the empty scene, with the number of
// systems registered at this stage as a counter.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchBaselines.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "game/root/RegisterAllFeatures.h"
#include "game/root/scene/GameScene.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/assets/DataRoot.h"
#include "platform/files/AppPaths.h"
#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"

namespace {

using namespace tapcast;

std::filesystem::path RepoData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return source != nullptr ? std::filesystem::path(source) / "data" : platform::DefaultDataRoot();
}

// One started game in its own empty files folder.
struct StartedGame {
    explicit StartedGame(const std::string& name)
        : folder(Fresh(std::filesystem::temp_directory_path() / name)), prefs(folder / "prefs.json") {
        root::GameSceneOptions options;
        options.DataRoot = RepoData();
        options.Environment.FilesDirectory = folder;
        options.Environment.Prefs = &prefs;
        options.Environment.Offline.url = "http://127.0.0.1:9/";
        game = std::make_unique<root::GameScene>(scene, std::move(options));
    }
    ~StartedGame() {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // Frames stepped until the start-up's end; -1 when it failed or took over 10 minutes.
    int StepToMain() {
        for (int frame = 1; frame <= 36000; ++frame) {
            host.Step();
            if (game->Startup().IsStartupDone()) return frame;
            if (game->Startup().HasFailed()) return -1;
        }
        return -1;
    }

    static std::filesystem::path Fresh(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // What the stand-ins keep by default goes there too, never into the player's folder.
        platform::SetDataDirectory(folder);
        return folder;
    }

    std::filesystem::path folder;
    platform::Preferences prefs;
    platform::FrameHost host;
    platform::scene::Scene scene{host};
    std::unique_ptr<root::GameScene> game;
};

int g_startupFrames = 0;

void BM_StartupToMain(benchmark::State& state) {
    for (auto _ : state) {
        StartedGame started("tapcast-bench-startup");
        g_startupFrames = started.StepToMain();
        if (g_startupFrames < 0) {
            state.SkipWithError("start-up failed");
            break;
        }
    }
    state.counters["frames"] = g_startupFrames;
}

void BM_EmptySceneFrames(benchmark::State& state) {
    const int frames = g_startupFrames > 0 ? g_startupFrames : 1;
    for (auto _ : state) {
        platform::FrameHost host;
        platform::scene::Scene scene(host);
        for (int frame = 0; frame < frames; ++frame) host.Step();
    }
    state.counters["frames"] = frames;
}

int RegisteredSystems() {
    shell::SystemsRegistry none = root::PlixOrderedSystemsContainer::CreateRegistry();
    shell::SystemsRegistry built = root::PlixOrderedSystemsContainer::CreateRegistry();
    shell::ServicesRegistry services;
    root::RegisterAllFeatures(built, services);
    return static_cast<int>(none.MissingNames().size() - built.MissingNames().size());
}

void BM_MainFrame(benchmark::State& state) {
    StartedGame started("tapcast-bench-frame");
    if (started.StepToMain() < 0) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) started.host.Step();
    state.counters["systems"] = RegisteredSystems();
}

void BM_EmptySceneFrame(benchmark::State& state) {
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    for (auto _ : state) host.Step();
}

}  // namespace

BENCHMARK(BM_StartupToMain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EmptySceneFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
TAPCAST_BENCH_BASELINE(BM_StartupToMain, BM_EmptySceneFrames);
BENCHMARK(BM_MainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_MainFrame, BM_EmptySceneFrame);
