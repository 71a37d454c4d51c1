// One frame of the game's main screen drawn by the software renderer at the window's default
// 540 x 960, against the same game's frame without drawing. Counter: textures created per
// frame once warm (the goal is 0: an unchanged screen reuses its text textures).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/scaling/ScreenScaler.h"

namespace {

using tapcast::root::test::StartupLaunch;

constexpr int kWarmFrames = 120;

using tapcast::bench::FindSourceData;

// The game after start-up on its main screen, the screen at the window's size.
struct MainScreen {
    MainScreen() : launch(dir.path()) {
        launch.scene.GetScreen().SetSize(540, 960);
        launch.game->ScreenScaler().FitAfterResize();
        launch.RunStartup();
        launch.host.StepFrames(kWarmFrames);
    }
    tapcast::testing::TempDir dir;
    StartupLaunch launch;
};

void BM_GameFrame(benchmark::State& state) {
    FindSourceData();
    MainScreen game;
    for (auto _ : state) game.launch.host.Step();
}

void BM_GameFrameDrawn(benchmark::State& state) {
    FindSourceData();
    MainScreen game;
    tapcast::platform::render::SoftwareCanvas picture(540, 960);
    for (int i = 0; i < kWarmFrames; ++i) {
        game.launch.host.Step();
        picture.Draw(game.launch.scene);
    }
    const std::uint64_t warm = picture.Renderer().TexturesCreated();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        game.launch.host.Step();
        picture.Draw(game.launch.scene);
        ++frames;
    }
    state.counters["textures_per_frame"] =
        frames > 0 ? static_cast<double>(picture.Renderer().TexturesCreated() - warm) / static_cast<double>(frames) : 0;
}

}  // namespace

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameDrawn)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_GameFrameDrawn, BM_GameFrame);
