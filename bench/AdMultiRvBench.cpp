// The started game's frame with the multi-reward offer's screen shown, its two countdowns
// redrawn every third of a second and two rewards pulsing in step, against the started game's
// idle frame: the offer's systems and the screen allocate nothing once warm.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/ad-multi-rv/Commands/AdMultiRvRewardUnlockCmd.h"
#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/UI/UiAdMultiRvScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 120;

// `busy`: the offer started, two rewards unlocked and waiting, its screen shown.
void RunStartedFrames(benchmark::State& state, bool busy) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    launch.host.StepFrames(kWarmFrames);
    if (busy) {
        plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
        shell::ModelGame& game = *launch.startup->Context().Models().Game;
        game.Area = 1;
        signals.Get<shell::AreaRelocatedEvent>().Add();
        launch.host.StepFrames(2);
        signals.Get<features::AdMultiRvRewardUnlockCmd>().Add();
        launch.host.StepFrames(2);
        game.AdMultiRv->AdCooldown = 0.5f;  // the next video is ready at the next tick
        launch.host.StepFrames(90);
        signals.Get<features::AdMultiRvRewardUnlockCmd>().Add();  // and its cooldown runs on
        launch.host.StepFrames(2);
        const auto& screens = launch.startup->Context().Services().Get<shell::ScreensService>();
        launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60);
        if (const shell::ScreenType shown = screens.ShownScreenType(); !shown.IsNull()) {
            signals.Get<shell::ScreenHideCmd>().Add().ScreenType = shown;
            launch.host.StepFrames(5);
        }
        signals.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiAdMultiRvScreen>();
        launch.host.StepFrames(kWarmFrames);
        const auto& offer = launch.startup->Context().Services().Get<features::AdMultiRvService>();
        auto& screen = launch.ui->Get<features::UiAdMultiRvScreen>();
        if (offer.UnlockedRewardsCount() != 2 || !screen.IsShown() || !screen._rewardViews[1]->IsPulsing())
            state.SkipWithError(("the offer's screen is not as set up: unlocked " + std::to_string(offer.UnlockedRewardsCount()) +
                                 (screen.IsShown() ? ", shown" : ", not shown"))
                                    .c_str());
    }
    started.MeasureFrames(state);
}

void BM_StartedFrameWithMultiRvScreenShown(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedIdleFrameOfMultiRv(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithMultiRvScreenShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedIdleFrameOfMultiRv)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithMultiRvScreenShown, BM_StartedIdleFrameOfMultiRv);
