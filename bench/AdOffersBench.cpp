// The started game's frame with the money, gold and supply offers open on the right column
// and the ticket notifier counting, against the started game's idle frame: the offers'
// countdown, the generator and the notifier's routine allocate nothing once warm.

#include <benchmark/benchmark.h>

#include <limits>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ad-skip-tickets/UI/UiAdSkipTicketNotif.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"

namespace {

using namespace tapcast;

constexpr int kWarmFrames = 120;

// `busy`: three offers open and the notifier counting for the whole run.
void RunStartedFrames(benchmark::State& state, bool busy) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    launch.host.StepFrames(kWarmFrames);
    plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
    if (busy) {
        for (const shell::EOfferId id : {shell::EOfferId::AdMoney, shell::EOfferId::AdGold, shell::EOfferId::AdSupply}) {
            auto& cmd = signals.Get<features::ShortOfferCreateCmd>().Add();
            cmd.Id = id;
            cmd.Duration = std::numeric_limits<float>::max();
        }
        auto& notif = launch.game->MainPanels().TopPanel.Require().AdSkipTicketNotif.As<features::UiAdSkipTicketNotif>();
        notif._showSecs = 1e7f;  // it stays through the whole run
        launch.startup->Context().Models().Game->AdSkipTicket = 50;
        notif.SetAdSkipTicket(60);
        signals.Get<features::AdSkipTicketUsedEvent>().Add().Id = shell::EAdId::AdMoney;
        launch.host.StepFrames(kWarmFrames);
        if (!notif.IsShowing()) state.SkipWithError("the notifier is not showing");
    }
    started.MeasureFrames(state);
}

void BM_StartedFrameWithAdOffersOpen(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedIdleFrame(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithAdOffersOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedIdleFrame)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithAdOffersOpen, BM_StartedIdleFrame);
