// The started game's frame with ten purchase offers asking for their first show and ten
// counting their running time down, against the same frame without offers: the life cycle's
// lists and ticks allocate nothing once warm.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Events/DonateOfferDelayDoneEvent.h"
#include "features/donate-offers-core/Events/DonateOfferFirstShownEvent.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using namespace tapcast;

// Clears the offers the started game already has, then, for the loaded run, creates twenty new
// ones and uses one of two events to move each along its life cycle. Both runs go through the same
// start, clearing and warm-up, so the twenty offers are what separates them. Requests travel as
// signals and are followed by stepped frames, which is why the order of adding and stepping
// matters.
constexpr int kWarmFrames = 120;
constexpr int kOffersPerState = 10;

void RunStartedFrames(benchmark::State& state, bool withOffers) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
    auto& offers = launch.startup->Context().Services().Get<features::DonateOffersService>();
    // The first fill's offers go in both runs.
    for (const features::DonateOfferDesc& desc : offers.ActiveOffers())
        signals.Get<features::DonateOfferRemoveCmd>().Add().Desc = desc;
    // The removals are only requested above, with the target filled in after Add returns. These
    // frames let them be handled before new offers are created.
    launch.host.StepFrames(2);
    if (withOffers) {
        int made = 0;
        for (const auto& config : launch.startup->Context().Configs().Donates->Offers()) {
            if (made == 2 * kOffersPerState) break;
            // An offer that already exists under this id is passed over without being counted, so
            // it takes no place among the twenty.
            if (offers.FindDesc(config->DonateId.Val())) continue;
            const features::DonateOfferDesc desc = offers.CreateOffer(*config);
            // The count before the increment picks the group: 0 to 9 get the delay-done event, 10
            // to 19 the first-shown event, and at 20 the loop stops.
            if (made++ < kOffersPerState)
                signals.Get<features::DonateOfferDelayDoneEvent>().Add().Desc = desc;
            else
                signals.Get<features::DonateOfferFirstShownEvent>().Add().Desc = desc;
        }
        // With 17 usable configs, for example, the second group would hold 7 offers, so the run is
        // given up rather than measured with a smaller load.
        if (made < 2 * kOffersPerState) {
            state.SkipWithError("the shipped data has too few offers");
            return;
        }
    }
    launch.host.StepFrames(kWarmFrames);
    started.MeasureFrames(state);
}

void BM_StartedFrameWithPurchaseOffers(benchmark::State& state) { RunStartedFrames(state, true); }
void BM_StartedFrameWithoutPurchaseOffers(benchmark::State& state) { RunStartedFrames(state, false); }

}  // namespace

BENCHMARK(BM_StartedFrameWithPurchaseOffers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedFrameWithoutPurchaseOffers)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithPurchaseOffers, BM_StartedFrameWithoutPurchaseOffers);
