// One Main frame of the game's own scene with the top panel's subscriber bar full and pulsing
// (its count changed twice a second) and the piggy popup asked for again whenever it has
// hidden, against the same scene's frame with the bar at rest and the popup down.
// "allocs_per_frame" counts the heap allocations of a warm frame (the goal is 0).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/gold/UI/UiPiggyNotif.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/UI/UiSubsBar.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"

namespace {

using tapcast::root::test::StartupLaunch;
namespace features = tapcast::features;
namespace shell = tapcast::shell;

constexpr int kWarmFrames = 600;
constexpr int kSubsChangeFrames = 30;

struct TopPanelWidgetsGame {
    explicit TopPanelWidgetsGame(bool animating) : launch(dir.path()), animating(animating) {
        launch.RunStartup();
        auto& context = launch.startup->Context();
        const auto& screens = context.Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
        this->context = &context;
        subs = &context.Services().Get<features::SubsService>();
        changed = &context.PlixSignals().Get<features::SubsChangedEvent>();
        const auto& top = launch.game->MainPanels().TopPanel.Require();
        bar = &top.SubsBar.As<features::UiSubsBar>();
        piggy = &top.PiggyNotif.As<features::UiPiggyNotif>();
        if (animating) subs->Change(subs->StageEnd() - subs->Subs() + 1, true, *changed);
    }
    void Frame() {
        if (animating) {
            if (++frame % kSubsChangeFrames == 0) subs->Change(0.5f, true, *changed);
            if (!piggy->Owner().ActiveSelf()) piggy->Show(gold += 7, (frame & 1) != 0);
        } else {
            // The stage never fills: the bar stays at rest however long the run.
            context->Models().Game->Subs = subs->StageStart();
        }
        launch.host.Step();
    }

    tapcast::testing::TempDir dir;
    StartupLaunch launch;
    bool animating;
    tapcast::root::GameContext* context = nullptr;
    features::SubsService* subs = nullptr;
    plix::PlixSignal<features::SubsChangedEvent>* changed = nullptr;
    features::UiSubsBar* bar = nullptr;
    features::UiPiggyNotif* piggy = nullptr;
    long frame = 0;
    int gold = 100;
};

void Run(benchmark::State& state, bool animating) {
    tapcast::bench::FindSourceData();
    const auto before = plix::PlixLogger::MinimalLogType();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    TopPanelWidgetsGame game(animating);
    for (int i = 0; i < kWarmFrames; ++i) game.Frame();
    tapcast::bench::MeasureFrames(state, [&] { game.Frame(); });
    state.counters["pulsing"] = game.bar->Anim().TweenPulse().IsPlaying() ? 1 : 0;
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = before});
}

void BM_TopPanelWidgetsRestFrame(benchmark::State& state) { Run(state, false); }
void BM_TopPanelWidgetsAnimatingFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_TopPanelWidgetsRestFrame);
BENCHMARK(BM_TopPanelWidgetsAnimatingFrame);
TAPCAST_BENCH_BASELINE(BM_TopPanelWidgetsAnimatingFrame, BM_TopPanelWidgetsRestFrame);
