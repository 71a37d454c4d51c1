// The game's own scene with area 1's triple offer running: a Main frame with its screen open
// (the icons falling, the countdown refreshed each second) against the same game with the
// screen closed. Counter: heap allocations per warm frame (the goal is 0).

#include <benchmark/benchmark.h>

#include "bench/FrameAllocations.h"

#include "bench/BenchBaselines.h"
#include "bench/BenchData.h"
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/startup/GameStartup.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using tapcast::bench::FindSourceData;
using tapcast::shell::EDonateId;

// Starts the whole game over a temporary directory, brings it to a state with no screen open, and
// puts one offer into its going state by calling the offers service directly. Screens are opened
// and closed through signals instead, so frames have to pass before such a request shows. Both
// benchmarks run the same function and differ in one show request, which leaves the screen as the
// difference between their results. Timing begins after the warm-up frames and a check of the
// resulting state.
constexpr int kWarmFrames = 600;

void TripleFrame(benchmark::State& state, bool shown) {
    FindSourceData();
    plix::PlixLogger::Init(plix::PlixLoggerConfig{.MinimalLogType = plix::ELogType::Info});
    tapcast::testing::TempDir dir;
    tapcast::root::test::StartupLaunch launch(dir.path());
    launch.RunStartup();
    auto& context = launch.startup->Context();
    const auto& screens = context.Services().Get<tapcast::shell::ScreensService>();
    // Waits up to 3600 steps, until show requests are no longer ignored, because the later show
    // command is sent just once.
    launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(tapcast::shell::ScreenType{}); }, 60 * 60);
    // A screen left open by start-up would add its own cost to both runs. The hide is a queued
    // command, hence the few frames stepped after it.
    if (const tapcast::shell::ScreenType open = screens.ShownScreenType(); !open.IsNull())
        context.PlixSignals().Get<tapcast::shell::ScreenHideCmd>().Add().ScreenType = open;
    launch.host.StepFrames(5);
    auto& offers = context.Services().Get<tapcast::features::DonateOffersService>();
    // The offer is created in the closed run too, so its countdown is part of the baseline and
    // cancels out.
    const auto desc = offers.CreateOffer(context.Configs().Donates->GetOfferByDonateId(EDonateId::Triple1_All));
    offers.SetState(desc, tapcast::shell::EDonateOfferState::Going);
    // Ten hours, far longer than the warm-up, keeps the offer from running out.
    offers.SetSecsLeft(desc, 36000);
    auto& screen = launch.ui->Get<tapcast::features::UiDonateOfferTripleScreen>();
    if (shown) {
        auto& show = context.PlixSignals().Get<tapcast::shell::ScreenShowCmd>().Add();
        show.ScreenType = tapcast::shell::ScreenType::Of<tapcast::features::UiDonateOfferTripleScreen>();
        show.Data.Int = static_cast<int>(EDonateId::Triple1_All);
    }
    for (int i = 0; i < kWarmFrames; ++i) launch.host.Step();
    // Screen and falling icons must both match the request: a closed run with icons still falling
    // is rejected as well.
    if (screen.IsShown() != shown || screen._fallingIconsManager->IsEffectRunning() != shown)
        state.SkipWithError("the triple screen is not as asked");
    tapcast::bench::MeasureFrames(state, [&] { launch.host.Step(); });
}

void BM_TripleOfferClosedFrame(benchmark::State& state) { TripleFrame(state, false); }
void BM_TripleOfferShownFrame(benchmark::State& state) { TripleFrame(state, true); }

}  // namespace

BENCHMARK(BM_TripleOfferClosedFrame);
BENCHMARK(BM_TripleOfferShownFrame);
TAPCAST_BENCH_BASELINE(BM_TripleOfferShownFrame, BM_TripleOfferClosedFrame);
