// The started game's frame with the money and special offers' side icons counting down (the
// five icons of the two kinds' pools), and with the special offer screen open over four of
// them, against the same game's frame with no offer icon: the icons' and the screen's
// once-a-second countdowns allocate nothing once warm, their refresh frames included.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchBaselines.h"
#include "bench/StartedGameBench.h"
#include "features/donate-offer-special/UI/UiDonateOfferSpecialScreen.h"
#include "features/donate-offer-money/UI/UiDonateOfferMoneyScreen.h"
#include "features/donate-offers-core/Commands/DonateOfferRemoveCmd.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/StartupTestSupport.h"

namespace {

using namespace tapcast;
using shell::EDonateId;

constexpr int kWarmFrames = 120;

enum class EOffers { None, Icons, ScreenOverIcons };

void RunStartedFrames(benchmark::State& state, EOffers offersShown) {
    bench::StartedGameBench started;
    if (!started.Start(state)) return;
    root::test::StartupLaunch& launch = started.launch;
    plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
    auto& offers = launch.startup->Context().Services().Get<features::DonateOffersService>();
    // The first fill's offers go in every run, so no offer asks for its screen.
    launch.host.StepFrames(kWarmFrames);
    for (const features::DonateOfferDesc& desc : offers.ActiveOffers())
        signals.Get<features::DonateOfferRemoveCmd>().Add().Desc = desc;
    launch.host.StepFrames(2);
    if (offersShown != EOffers::None) {
        const std::vector<EDonateId> ids = offersShown == EOffers::Icons
                                               ? std::vector{EDonateId::Money1A, EDonateId::Money2A, EDonateId::Special1,
                                                             EDonateId::Special1a, EDonateId::Special2}
                                               : std::vector{EDonateId::Money1A, EDonateId::Special1, EDonateId::Special1a,
                                                             EDonateId::Special2};
        for (const EDonateId id : ids) {
            for (const auto& config : launch.startup->Context().Configs().Donates->Offers()) {
                if (config->DonateId.Val() != id) continue;
                const features::DonateOfferDesc desc = offers.CreateOffer(*config);
                offers.SetState(desc, shell::EDonateOfferState::Going);
                offers.SetSecsLeft(desc, 1e7f);
                const bool isMoney = desc.OfferId == shell::EOfferId::DonateMoney;
                const shell::ScreenType type = isMoney ? shell::ScreenType::Of<features::UiDonateOfferMoneyScreen>()
                                                       : shell::ScreenType::Of<features::UiDonateOfferSpecialScreen>();
                shell::ScreenShowCmd& show = signals.Get<shell::ScreenShowCmd>().Add();
                show.ScreenType = type;
                show.Data.Int = static_cast<int>(id);
                launch.host.StepFrames(3);
                // The last one's screen stays open when the screen is measured.
                if (offersShown == EOffers::Icons || id != ids.back()) {
                    signals.Get<shell::ScreenHideCmd>().Add().ScreenType = type;
                    launch.host.StepFrames(3);
                }
            }
        }
        launch.host.StepFrames(kWarmFrames);
    }
    started.MeasureFrames(state);
}

void BM_StartedFrameWithOfferIconsCounting(benchmark::State& state) { RunStartedFrames(state, EOffers::Icons); }
void BM_StartedFrameWithSpecialScreenOverOfferIcons(benchmark::State& state) {
    RunStartedFrames(state, EOffers::ScreenOverIcons);
}
void BM_StartedFrameWithoutOfferIcons(benchmark::State& state) { RunStartedFrames(state, EOffers::None); }

}  // namespace

BENCHMARK(BM_StartedFrameWithOfferIconsCounting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedFrameWithSpecialScreenOverOfferIcons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartedFrameWithoutOfferIcons)->Unit(benchmark::kMicrosecond);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithOfferIconsCounting, BM_StartedFrameWithoutOfferIcons);
TAPCAST_BENCH_BASELINE(BM_StartedFrameWithSpecialScreenOverOfferIcons, BM_StartedFrameWithoutOfferIcons);
