// The rewarded-video runner over the ads module and a simulated ad network: one request at a
// time, a rewarded finish becomes AdWatchedEvent of the placement, and every request's
// loading end comes exactly once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/ads-rewarded/Systems/AdsRewardedSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "modules/ads/AdsManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/frame/FrameHost.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::features {
namespace {

using platform::AdFormat;
using shell::EAdId;

// Drives the system together with the real ads module over a simulated network, all on simulated
// frames. Tests add start and stop commands, move time on with Run, and read two results: the
// placements announced as watched and, in ends, the order in which loading ends arrived.
class AdsRewardedSystemTest : public ::testing::Test {
protected:
    // The network takes the host, so host must stay declared before net, and both exist before the
    // ads module is initialised in the body.
    AdsRewardedSystemTest() : host(Frames()), net(host, Network()) {
        ads.Init();
        context.adsManager = &ads;
        plix::PlixInjector(signals).Inject(*system);
        system->Init(context);
    }

    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        s.mode = platform::FrameMode::Simulated;
        s.simulatedDelta = 0.1;
        return s;
    }
    static platform::AdNetworkSettings Network() {
        platform::AdNetworkSettings s;
        // With automatic loading off, no ad is ready until LoadRewarded is called. The tests of a
        // waiting request depend on this.
        s.autoLoad = false;
        s.pauseGameMusic = false;
        s.rewarded.adUnitId = "net-rewarded";
        s.rewarded.network = "NetR";
        s.interstitial.adUnitId = "net-inter";
        s.interstitial.network = "NetI";
        return s;
    }

    // Makes one rewarded ad ready and fixes how its show will end. The load is scripted before it
    // starts, and a frame passes before the show is scripted.
    void LoadRewarded(platform::AdShowOutcome outcome) {
        net.ScriptLoad(AdFormat::Rewarded, {.delaySeconds = 0.0, .revenue = 0.01});
        net.StartLoading(AdFormat::Rewarded);
        host.Step();
        net.ScriptShow(AdFormat::Rewarded, {.outcome = outcome});
    }

    // A button's start command whose loading end is noted under `name`.
    void Start(EAdId id, const std::string& name) {
        AdRewardedStartCmd& cmd = signals.Get<AdRewardedStartCmd>().Add();
        cmd.Id = id;
        cmd.CbVisualLoadingEnd = [this, name] { ends.push_back(name); };
    }

    // One run of the system, then frames of the app until `frames` have passed; the
    // placements watched meanwhile.
    std::vector<EAdId> Run(int frames = 1) {
        system->Run();
        // Ends the frame of the commands just handled, so the next Run does not take the same
        // start or stop again.
        signals.OnFrameEnd();
        std::vector<EAdId> watched;
        for (int i = 0; i < frames; ++i) {
            host.Step();
            // Read after the step and before the frame ends, while events raised during the step
            // are still in the pool.
            for (const AdWatchedEvent& e : signals.Get<AdWatchedEvent>()) watched.push_back(e.Id);
            signals.OnFrameEnd();
        }
        return watched;
    }

    platform::FrameHost host;
    platform::SimulatedAdNetwork net;
    modules::AdsManager ads;
    plix::PlixSignalsContext signals;
    testing::TestContextForSystems context;
    // Held by pointer so that a test can destroy the system while the module, the network and the
    // signals live on.
    std::unique_ptr<AdsRewardedSystem> system = std::make_unique<AdsRewardedSystem>();
    std::vector<std::string> ends;
};

TEST_F(AdsRewardedSystemTest, AWatchedVideoIsAnnouncedForItsPlacementAndEndsTheLoading) {
    LoadRewarded(platform::AdShowOutcome::Watched);
    Start(EAdId::AdOfflineIncome, "offline");
    std::vector<EAdId> watched = Run();
    // The show and its finish take several frames and a worker, so the test keeps closing the ad
    // and running until the event is seen. The limit of 100 rounds turns a lost finish into a
    // failed check instead of an endless loop.
    for (int i = 0; i < 100 && watched.empty(); ++i) {
        net.CloseShownAd(AdFormat::Rewarded);
        net.FlushWorker();
        const std::vector<EAdId> more = Run();
        watched.insert(watched.end(), more.begin(), more.end());
    }
    EXPECT_EQ(watched, std::vector<EAdId>{EAdId::AdOfflineIncome});
    EXPECT_EQ(ends, std::vector<std::string>{"offline"});
    EXPECT_FALSE(system->IsProcessing());
}

TEST_F(AdsRewardedSystemTest, WhileOneRequestWaitsOthersAreTurnedAwayAndOnlyItsOwnStopEndsIt) {
    // Nothing loaded: the first request waits.
    Start(EAdId::AdOfflineIncome, "first");
    Start(EAdId::AdOfflineDynamicIncome, "second");
    Run();
    EXPECT_TRUE(system->IsProcessing());
    // The refused request gets its loading end at once, so its button stops spinning, while the
    // first one has none yet.
    EXPECT_EQ(ends, std::vector<std::string>{"second"});

    // A stop for the other placement must leave the waiting request alone.
    signals.Get<AdRewardedStopCmd>().Add().Id = EAdId::AdOfflineDynamicIncome;
    Run();
    EXPECT_TRUE(system->IsProcessing());

    signals.Get<AdRewardedStopCmd>().Add().Id = EAdId::AdOfflineIncome;
    // The right stop ends the request: its loading end arrives and no placement is announced as
    // watched.
    EXPECT_TRUE(Run().empty());
    EXPECT_FALSE(system->IsProcessing());
    EXPECT_EQ(ends, (std::vector<std::string>{"second", "first"}));
}

TEST_F(AdsRewardedSystemTest, AnInterstitialStartIsIgnoredWithoutItsCallback) {
    Start(EAdId::Interstitial, "inter");
    Run();
    EXPECT_FALSE(system->IsProcessing());
    EXPECT_TRUE(ends.empty());
}

// A restart frees the system while a request waits; the module's later answer finds nothing.
TEST_F(AdsRewardedSystemTest, AnAnswerAfterTheSystemIsGoneIsDropped) {
    Start(EAdId::AdOfflineIncome, "offline");
    Run();
    system.reset();
    // The ad becomes ready only after the system is gone, so the request it left in the module can
    // now be answered.
    LoadRewarded(platform::AdShowOutcome::Watched);
    // Twenty steps of 0.1 s give the show two simulated seconds. No frame end is signalled in this
    // loop, so a watched event raised in it would still be in the pool for the check below.
    for (int i = 0; i < 20; ++i) {
        host.Step();
        net.CloseShownAd(AdFormat::Rewarded);
        net.FlushWorker();
    }
    EXPECT_TRUE(signals.Get<AdWatchedEvent>().IsEmpty());
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace tapcast::features
