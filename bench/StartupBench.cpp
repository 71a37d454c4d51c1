// The game's start in simulated mode: building the code-built scene and stepping frames until
// the first frame of the Main group, against stepping an empty scene for the same number of
// frames (the ratio is what the start-up sequence costs on top of the frame loop). Then one
// Main frame of the started game against one frame of the empty scene, with the number of
// systems registered at this stage as a counter. The Main frame runs past the story (the
// mode given no scenes); with a scene waiting for Next it runs the opening scene's second
// frame; a frame change (Next or Back taken, then the frame's steps) against two Main frames.
// "allocs_per_frame" counts the heap allocations of a warm frame (the goal is 0). The
// process's own start to its first Main frame against a process that does nothing.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchBaselines.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/GameContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/root/PlixOrderedSystemsContainer.h"
#include "game/root/RegisterAllFeatures.h"
#include "game/root/scene/GameScene.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/assets/DataRoot.h"
#include "platform/files/AppPaths.h"
#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace tapcast;

std::filesystem::path RepoData() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return source != nullptr ? std::filesystem::path(source) / "data" : platform::DefaultDataRoot();
}

// One started game in its own empty files folder.
struct StartedGame {
    // Without `withStory` the mode is given no narrative scenes.
    explicit StartedGame(const std::string& name, bool withStory = true)
        : folder(Fresh(std::filesystem::temp_directory_path() / name)), prefs(folder / "prefs.json") {
        root::GameSceneOptions options;
        options.DataRoot = RepoData();
        options.Environment.FilesDirectory = folder;
        options.Environment.Prefs = &prefs;
        options.Environment.Offline.url = "http://127.0.0.1:9/";
        game = std::make_unique<root::GameScene>(scene, std::move(options));
        if (!withStory && !game->Modes().Modes.empty()) {
            auto& narrative = game->Modes().Modes.front().Configs.Narrative;
            narrative = std::make_shared<features::ConfigNarrative>(*narrative);
            narrative->SetScenes({});
        }
    }
    root::GameContext& Context() { return game->Startup().Context(); }
    features::UiNarrativeScreen& NarrativeScreen() { return game->Ui().Get<features::UiNarrativeScreen>(); }
    // Steps until the opening scene waits for Next on its first frame, then takes one Next and
    // lets the second frame's steps run; false when it never came.
    bool StepToSceneSecondFrame() {
        if (StepToMain() < 0) return false;
        for (int frame = 0; frame < 36000 && !NarrativeScreen().IsNextButtonShown(); ++frame) host.Step();
        for (int frame = 0; frame < 120; ++frame) host.Step();
        Context().PlixSignals().Get<features::NarrativeNextPunchCmd>().Add();
        // Auto-play off: the scene stays on this frame however long the benchmark runs.
        Context().PlixSignals().Get<features::NarrativeTurnAutoPlayCmd>().Add();
        for (int frame = 0; frame < 120; ++frame) host.Step();
        return Context().Services().Get<features::NarrativeService>().IsGoing();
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

void AllocsPerFrame(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_MainFrame(benchmark::State& state) {
    StartedGame started("tapcast-bench-frame", false);
    if (started.StepToMain() < 0) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (int frame = 0; frame < 600; ++frame) started.host.Step();  // warm
    long long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { started.host.Step(); });
    state.counters["systems"] = RegisteredSystems();
    AllocsPerFrame(state, allocations);
}

void BM_MainFrameSceneWaiting(benchmark::State& state) {
    StartedGame started("tapcast-bench-scene");
    if (!started.StepToSceneSecondFrame()) {
        state.SkipWithError("the opening scene did not play");
        return;
    }
    long long allocations = 0;
    for (auto _ : state) allocations += tapcast::testing::AllocationsOf([&] { started.host.Step(); });
    AllocsPerFrame(state, allocations);
}

// Two Main frames of the game past the story: the baseline of one frame change.
void BM_TwoMainFrames(benchmark::State& state) {
    StartedGame started("tapcast-bench-two", false);
    if (started.StepToMain() < 0) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (int frame = 0; frame < 600; ++frame) started.host.Step();
    for (auto _ : state) {
        started.host.Step();
        started.host.Step();
    }
}

// The opening scene's second and third frames (no moves) in turn: Next, then Back; each change
// is the frame taking the command and the frame running the new frame's steps.
void BM_SceneFrameChange(benchmark::State& state) {
    StartedGame started("tapcast-bench-change");
    if (!started.StepToSceneSecondFrame()) {
        state.SkipWithError("the opening scene did not play");
        return;
    }
    plix::PlixSignalsContext& signals = started.Context().PlixSignals();
    bool forward = true;
    for (auto _ : state) {
        if (forward) signals.Get<features::NarrativeNextPunchCmd>().Add();
        else signals.Get<features::NarrativePreviousPunchCmd>().Add();
        forward = !forward;
        started.host.Step();
        started.host.Step();
    }
}

// The process path of the start-up: `tapcast --simulate --frames N` on a fresh data folder,
// N being the frames the start-up took in BM_StartupToMain and one Main frame more (the quit
// path's save comes with it), against starting a process that does nothing (/bin/true). Both
// are started in turn in every iteration, so the two share the machine's state; the time
// column is the game's wall time, "baseline_ms" that of /bin/true.

std::filesystem::path GameExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "tapcast";
}

// Wall seconds from spawning `argv` to its exit; negative when it could not run or failed.
double RunProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ProcessStartupToMain(benchmark::State& state) {
    const std::filesystem::path game = GameExecutable();
    if (!std::filesystem::exists(game)) {
        state.SkipWithError("no app/tapcast next to the benchmarks (build the tapcast target)");
        return;
    }
    setenv("TAPCAST_DATA_DIR", RepoData().c_str(), 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tapcast-bench-process";
    const int frames = (g_startupFrames > 0 ? g_startupFrames : 20) + 1;
    const std::vector<std::string> gameArgs = {game.string(), "--simulate", "--headless", "--frames",
                                               std::to_string(frames), "--data-dir", folder.string()};
    double gameSecs = 0;
    double baselineSecs = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const double nothing = RunProcess({"/bin/true"});
        const double started = RunProcess(gameArgs);
        if (nothing < 0 || started < 0) {
            state.SkipWithError("a process failed");
            break;
        }
        state.SetIterationTime(started);
        gameSecs += started;
        baselineSecs += nothing;
    }
    std::filesystem::remove_all(folder);
    const auto n = static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["baseline_ms"] = baselineSecs * 1e3 / n;
    state.counters["ratio"] = baselineSecs > 0 ? gameSecs / baselineSecs : 0;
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
BENCHMARK(BM_ProcessStartupToMain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_MainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_MainFrame, BM_EmptySceneFrame);
BENCHMARK(BM_MainFrameSceneWaiting)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_MainFrameSceneWaiting, BM_MainFrame);
BENCHMARK(BM_TwoMainFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrameChange)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_SceneFrameChange, BM_TwoMainFrames);
