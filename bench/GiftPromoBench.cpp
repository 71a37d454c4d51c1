// The started game's frame with the gift's and the promo's icons on the right column (the
// gift offer open, the promo shown once and closed, its system still running), against the
// started game's idle frame: neither the offers' countdown nor the promo allocates once warm.

#include <benchmark/benchmark.h>

#include <limits>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/area/Services/AreaService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/promo/UI/UiPromoScreen.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace {

using namespace tapcast;

// Warms up a started game and, for the loaded run, drives it into the state where both icons stand
// on the column with no promo screen over them. The gift offer is requested by a command, while
// the promo is brought on indirectly, by writing late-game progress into the model and waiting for
// its screen. That screen is then closed and the game warmed again before measuring. The idle run
// skips all of this and measures right after the first warm-up.
constexpr int kWarmFrames = 120;

void RunStartedFrames(benchmark::State& state, bool withIcons) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    launch.host.StepFrames(kWarmFrames);
    root::GameContext& context = launch.startup->Context();
    if (withIcons) {
        auto& cmd = context.PlixSignals().Get<features::ShortOfferCreateCmd>().Add();
        cmd.Id = shell::EOfferId::Gift;
        // At this magnitude a float does not change when a frame's time is subtracted, so the
        // offer cannot expire during the run.
        cmd.Duration = std::numeric_limits<float>::max();
        shell::ModelGame& game = *context.Models().Game;
        // One past the last scene index, meaning no scene is left, whereas the area below is set
        // to the last valid index.
        game.NarrativeSceneIdx = context.Configs().Narrative->ScenesCount();
        game.Area = context.Configs().Area->Count - 1;
        game.Money = 1e30f;
        auto& area = context.Services().Get<features::AreaService>();
        // The fields above were written straight into the model, so the area service is told to
        // update before the next frame.
        area.ForceUpdateAll();
        area.UpdateProgress();
        auto& promo = launch.ui->Get<features::UiPromoScreen>();
        // No show command is sent for the promo: it has to open by itself from the prepared state,
        // within 600 steps.
        if (!launch.host.StepUntil([&] { return promo.IsShown(); }, 600)) {
            state.SkipWithError("the promo did not show");
            return;
        }
        context.PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiPromoScreen>();
        // Gives the queued hide time to take effect and lets the frame settle again after the
        // screen's opening and closing.
        launch.host.StepFrames(kWarmFrames);
        // An open promo or a missing icon would mean measuring a different scene, so all three
        // conditions are checked together.
        const ui::UiIconsPanel& column = launch.game->MainPanels().OffersRightPanel.Require();
        if (!column.IsShown(shell::EIconId::Gift) || !column.IsShown(shell::EIconId::Promo) || promo.IsShown())
            state.SkipWithError("the two icons are not standing alone");
    }
    started.MeasureFrames(state);
}

void BM_StartedFrameWithGiftAndPromoIcons(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedIdleFrameBesideGiftAndPromo(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithGiftAndPromoIcons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedIdleFrameBesideGiftAndPromo)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithGiftAndPromoIcons, BM_StartedIdleFrameBesideGiftAndPromo);
