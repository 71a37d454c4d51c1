/*
 * Exercises the ad manager against a simulated ad network and a frame host whose clock advances
 * 0.1 s a frame, so waits are counted in frames instead of slept through. A fixture test loads ads
 * with chosen revenues, scripts how a show goes, asks the manager for an ad and steps the host.
 * The outcome is read from two sides: the network's own records, and the journal and results
 * filled by the manager's events and callbacks. Set-up order matters: host, network, manager, then
 * Init and the subscriptions. The last three tests need no fixture and cover refused settings, the
 * text of a paid impression and the stored impression counter.
 */
#include "modules/ads/AdsManager.h"

#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "modules/ads/AdImpressionCount.h"
#include "modules/ads/QLPAds.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/prefs/Preferences.h"
#include "../platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::AdFormat;
using platform::AdNetworkEventKind;
using platform::AdShowOutcome;
using platform::AdShowScript;

platform::FrameHostSettings Sim() {
    platform::FrameHostSettings s;
    s.mode = platform::FrameMode::Simulated;
    // Fixes the arithmetic of the timed tests: 1 s is 10 frames, and a 2.9 s step is 29.
    s.simulatedDelta = 0.1;
    return s;
}

platform::AdNetworkSettings Manual() {
    platform::AdNetworkSettings s;
    s.autoLoad = false;  // each test decides what is loaded and when
    s.pauseGameMusic = false;
    // The unit ids here differ from the manager's own, so a test can tell which side an identifier
    // came from; the network names are expected unchanged in paid impressions.
    s.rewarded.adUnitId = "net-rewarded";
    s.rewarded.network = "NetR";
    s.interstitial.adUnitId = "net-inter";
    s.interstitial.network = "NetI";
    return s;
}

// Notes what the game would see, in order: the app's pauses, the manager's events and results.
class Journal : public platform::IFrameComponent {
public:
    void OnApplicationPause(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }
    std::vector<std::string> lines;
};

// Owns one app, network and manager at a time. Tests that loop over cases call Rebuild so that no
// loaded ad, waiting request or journal line carries over.
class AdsManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::FrameHost> host;
    std::unique_ptr<platform::SimulatedAdNetwork> net;
    Journal journal;
    std::optional<AdsManager> ads;
    std::vector<std::optional<bool>> results;  // one per finished request

    void SetUp() override { Rebuild({}); }
    void TearDown() override { Teardown(); }

    void Teardown() {
        // Taken down in reverse of Rebuild: the manager first, then the network, which was built
        // on the host, and the host last. The journal is a member of the fixture, so it is
        // unhooked before its host goes.
        ads.reset();
        net.reset();
        // There is no host yet when SetUp reaches this through its first Rebuild.
        if (host) host->Remove(journal);
        host.reset();
        journal.lines.clear();
        results.clear();
    }
    // A fresh app, ad network and manager.
    void Rebuild(AdsManagerSettings settings) {
        Teardown();
        host = std::make_unique<platform::FrameHost>(Sim());
        net = std::make_unique<platform::SimulatedAdNetwork>(*host, Manual());
        // Added before the manager exists, so the journal also records pauses and resumes that
        // surround the manager's events.
        host->Add(journal);
        ads.emplace(std::move(settings));
        ads->Init();
        // Subscriptions belong to this manager object; a test that rebuilds has to add its own
        // subscribers again afterwards.
        ads->EvAdBeforeStart().Subscribe([this](EAdFormat f) { journal.lines.push_back("before:" + plix::EnumToString(f)); });
        ads->EvAdClosed().Subscribe([this](const AdClosedInfo& i) {
            journal.lines.push_back("closed:" + plix::EnumToString(i.AdFormat) + (i.WasPaused ? ":paused" : ":running"));
        });
    }

    // The SDK reports an ad of that format loaded with that expected revenue (next frame).
    void Load(AdFormat format, double revenue) {
        // An earlier show of the same format has to end first; 10 frames are allowed for it. The
        // ASSERTs here leave only this helper, so the calling test continues after a failure.
        ASSERT_TRUE(host->StepUntil([&] { return !net->IsShowing(format); }, 10));
        net->ScriptLoad(format, {.delaySeconds = 0.0, .revenue = revenue});
        // Counted before loading starts, so exactly one new record proves this load. Asking
        // whether the ad is ready would fail when a waiting request has already used it.
        const std::size_t loads = net->Records(AdNetworkEventKind::Loaded).size();
        net->StartLoading(format);
        host->Step();
        // Loaded; a waiting request may already have shown it.
        ASSERT_EQ(net->Records(AdNetworkEventKind::Loaded).size(), loads + 1);
    }
    // Runs `call` inside the next frame, as a system does.
    void InFrame(const std::function<void()>& call) {
        const auto hook = host->AddHook(platform::FrameHook::Animation, call);
        host->Step();
        // Without the removal the hook would call again on each later step, through references to
        // locals of the test.
        host->RemoveHook(hook);
    }
    std::function<void(bool)> Result() {
        // The journal line places the answer among the pauses and events, while results keeps the
        // bare values. A request that ends silently leaves both untouched.
        return [this](bool r) {
            results.push_back(r);
            journal.lines.push_back(std::string("result:") + (r ? "true" : "false"));
        };
    }
    std::vector<platform::AdNetworkRecord> Started() { return net->Records(AdNetworkEventKind::Started); }
};

// With both formats loaded the choice is made inside the request, without a wait. An interstitial
// must pay strictly more to win: at 0.02 against 0.01 it is shown, at 0.01 against 0.01 the
// rewarded video is. An interstitial shown this way gets "_inter" added to its location and grants
// the reward only when watched to the end.
TEST_F(AdsManagerTest, ARewardedRequestShowsTheLoadedAdThatPaysMore) {
    struct Case {
        const char* name;
        double inter;
        double rewarded;
        AdShowOutcome outcome;
        AdFormat shown;
        const char* location;
        bool reward;
    };
    const Case cases[] = {
        {"interstitial strictly higher, watched", 0.02, 0.01, AdShowOutcome::Watched, AdFormat::Interstitial, "AdMoney_inter", true},
        {"interstitial strictly higher, closed early", 0.02, 0.01, AdShowOutcome::Skipped, AdFormat::Interstitial, "AdMoney_inter", false},
        {"equal revenues", 0.01, 0.01, AdShowOutcome::Watched, AdFormat::Rewarded, "AdMoney", true},
        {"rewarded higher", 0.01, 0.03, AdShowOutcome::Watched, AdFormat::Rewarded, "AdMoney", true},
        {"rewarded higher, skipped", 0.01, 0.03, AdShowOutcome::Skipped, AdFormat::Rewarded, "AdMoney", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild({});
        Load(AdFormat::Interstitial, c.inter);
        Load(AdFormat::Rewarded, c.rewarded);
        // Scripts only the format expected to show; if the other one were picked, the format check
        // below would catch it.
        net->ScriptShow(c.shown, {.outcome = c.outcome});

        EXPECT_TRUE(ads->TryStartRewarded("AdMoney", Result()));
        const auto started = Started();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].format, c.shown);
        EXPECT_EQ(started[0].location, c.location);
        EXPECT_FALSE(ads->TryStopRewarded());  // asked to show: no longer stoppable
        // Only the shown format's loaded revenue is used up.
        EXPECT_EQ(ads->InterstitialLoadedRevenue().has_value(), c.shown != AdFormat::Interstitial);
        EXPECT_EQ(ads->RewardedLoadedRevenue().has_value(), c.shown != AdFormat::Rewarded);

        host->StepFrames(2);
        EXPECT_EQ(results, (std::vector<std::optional<bool>>{c.reward}));
    }
}

// Pins the default wait at 3 s: 29 frames after the request nothing has started, and the 30th
// shows the rewarded video without an interstitial to compare.
TEST_F(AdsManagerTest, WithOnlyTheRewardedVideoLoadedTheRequestShowsItAfterTheWait) {
    Load(AdFormat::Rewarded, 0.01);
    ads->TryStartRewarded("AdBoost", Result());
    host->StepFor(2.9);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(ads->HasPendingRewarded());
    host->StepFor(0.1);
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_EQ(Started()[0].format, AdFormat::Rewarded);
    EXPECT_EQ(Started()[0].location, "AdBoost");
    host->StepFrames(2);
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{true}));
}

TEST_F(AdsManagerTest, TheWaitForAnInterstitialFollowsItsSetting) {
    struct Case {
        double waitSeconds;
        double framesBeforeShow;  // 0.1 s frames after the request
    };
    for (const Case c : {Case{0.0, 0}, Case{1.0, 10}, Case{5.0, 50}}) {
        SCOPED_TRACE(c.waitSeconds);
        Rebuild({.InterstitialRevenueWaitSeconds = c.waitSeconds});
        Load(AdFormat::Rewarded, 0.01);
        ads->TryStartRewarded("AdMoney", Result());
        // Read after the request, but no frame has passed since, so it is the request's own frame.
        // A wait of 0 therefore gives a difference of 0, and 1.0 s gives 10.
        const std::uint64_t start = host->FrameCount();
        ASSERT_TRUE(host->StepUntil([&] { return !Started().empty(); }, 100));
        EXPECT_EQ(static_cast<double>(Started()[0].frame - start), c.framesBeforeShow);
        host->StepFrames(2);
    }
}

TEST_F(AdsManagerTest, AnInterstitialRevenueArrivingDuringTheWaitStillTakesPart) {
    Load(AdFormat::Rewarded, 0.01);
    ads->TryStartRewarded("AdMoney", Result());
    host->StepFor(1.0);
    // The load ends the wait early: the show comes within this one frame, about 1.1 s after the
    // request instead of 3 s, and 0.05 beats 0.01.
    Load(AdFormat::Interstitial, 0.05);
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_EQ(Started()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(Started()[0].location, "AdMoney_inter");
}

TEST_F(AdsManagerTest, ARequestWaitsWhileNoRewardedVideoIsLoadedAndEndsSilentlyWhenStopped) {
    // Stopped by the caller, or gone with the manager: later loads show nothing, no callback.
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "manager gone");
        Rebuild({});
        Load(AdFormat::Interstitial, 0.5);
        ads->TryStartRewarded("AdMoney", Result());
        // Well past the default 3 s, which shows that the time limit does not let an interstitial
        // stand in while no rewarded video is loaded, even at a revenue of 0.5.
        host->StepFor(10);
        EXPECT_TRUE(Started().empty());
        if (stop) {
            EXPECT_TRUE(ads->TryStopRewarded());
            // Stopping reports whether something was waiting, so the second call has nothing to
            // stop.
            EXPECT_FALSE(ads->TryStopRewarded());
        } else {
            ads.reset();
        }
        Load(AdFormat::Rewarded, 0.01);
        host->StepFor(5);
        EXPECT_TRUE(Started().empty());
        EXPECT_TRUE(results.empty());
    }
}

TEST_F(AdsManagerTest, AfterARewardedVideoANewRequestWaitsForTheNextRewardedLoad) {
    Load(AdFormat::Interstitial, 0.001);
    Load(AdFormat::Rewarded, 0.01);
    ads->TryStartRewarded("AdMoney", Result());
    host->StepFrames(2);
    ASSERT_EQ(results.size(), 1u);

    // The first show used up the rewarded revenue, and the interstitial at 0.001 is still loaded.
    // That alone does not serve the request; the next rewarded load does, in the same frame, since
    // both revenues are then known.
    ads->TryStartRewarded("AdMoney", Result());
    host->StepFor(10);
    EXPECT_EQ(Started().size(), 1u);
    Load(AdFormat::Rewarded, 0.01);
    EXPECT_EQ(Started().size(), 2u);
}

TEST_F(AdsManagerTest, AnAdTheSdkCannotShowAnswersFalseInTheSameCallAndRaisesNothing) {
    Load(AdFormat::Interstitial, 0.01);
    Load(AdFormat::Rewarded, 0.02);
    net->ScriptShow(AdFormat::Rewarded, {.outcome = AdShowOutcome::Failed});
    ads->TryStartRewarded("AdMoney", Result());
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{false}));
    // The exact list also shows that the loaded interstitial is not tried as a substitute, as its
    // start would have added a line. No frame is stepped before the check, so the answer came from
    // inside the request.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"result:false"}));
    EXPECT_TRUE(ads->RewardedLoadedRevenue().has_value());  // not used up
    EXPECT_FALSE(ads->IsAdShowing());
}

TEST_F(AdsManagerTest, EvAdBeforeStartComesOnlyForAnAdThatReallyStarts) {
    struct Case {
        const char* name;
        bool loaded;
        std::optional<AdShowOutcome> outcome;
        bool started;
    };
    const Case cases[] = {
        {"nothing loaded", false, std::nullopt, false},
        {"show failed", true, AdShowOutcome::Failed, false},
        {"shown", true, AdShowOutcome::Watched, true},
    };
    // The cases share one manager and their order counts: "nothing loaded" relies on the fresh
    // fixture, and an ad left ready by the failed show is reused by the last case instead of
    // loaded again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        if (c.loaded && !net->IsReady(AdFormat::Interstitial)) Load(AdFormat::Interstitial, 0.01);
        if (c.outcome) net->ScriptShow(AdFormat::Interstitial, {.outcome = *c.outcome});
        bool started = false;
        InFrame([&] { started = ads->TryShowLoadedInterstitial("screenChange"); });
        EXPECT_EQ(started, c.started);
        host->StepFrames(2);
        if (c.started) {
            // The pause comes before the manager's start event and the resume before its close
            // event, so a close subscriber finds the app already running again.
            EXPECT_EQ(journal.lines, (std::vector<std::string>{"pause", "before:Interstitial", "resume", "closed:Interstitial:paused"}));
        } else {
            EXPECT_TRUE(journal.lines.empty());
        }
    }
}

TEST_F(AdsManagerTest, ARewardedAdPausesAndResumesTheAppBetweenItsStartAndItsClose) {
    Load(AdFormat::Rewarded, 0.01);
    Load(AdFormat::Interstitial, 0.001);
    journal.lines.clear();
    // From a frame, as the rewarded-video system asks.
    InFrame([&] { ads->TryStartRewarded("AdMoney", Result()); });
    EXPECT_TRUE(ads->IsAdShowing());
    EXPECT_FALSE(host->IsPaused());  // the 30 s ad is over once the frame that showed it ended
    host->Step();
    EXPECT_FALSE(ads->IsAdShowing());
    // The request's answer comes last, after the close event.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"pause", "before:Rewarded", "resume", "closed:Rewarded:paused", "result:true"}));
}

TEST_F(AdsManagerTest, AnAdThatLeavesTheAppRunningClosesAsNotPaused) {
    Load(AdFormat::Interstitial, 0.01);
    journal.lines.clear();
    // Without a pause the ad's 0.3 s run in host frames, so it is still showing right after the
    // call and over within the 0.5 s stepped below. The close event then reports that the app was
    // not paused.
    net->ScriptShow(AdFormat::Interstitial, {.lengthSeconds = 0.3, .pausesApp = false});
    ASSERT_TRUE(ads->TryShowLoadedInterstitial("screenChange"));
    EXPECT_TRUE(ads->IsAdShowing());
    host->StepFor(0.5);
    EXPECT_FALSE(ads->IsAdShowing());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"before:Interstitial", "closed:Interstitial:running"}));
}

TEST_F(AdsManagerTest, PaidImpressionsFromTheSdkThreadAreRaisedOnTheMainThreadInOrder) {
    std::vector<AdInfoPaid> paid;
    std::vector<std::thread::id> threads;
    ads->EvPaid().Subscribe([&](const AdInfoPaid& info) {
        paid.push_back(info);
        threads.push_back(std::this_thread::get_id());
    });
    std::vector<std::thread::id> reportThreads;
    std::mutex mutex;
    QLPRewardedAds::AddOnRevenuePaidEvent([&](const auto&) {
        // Runs on the network's reporting thread, hence the lock. The manager's subscriber above
        // needs none, because its event is raised while the host steps on the test's thread.
        std::lock_guard lock(mutex);
        reportThreads.push_back(std::this_thread::get_id());
    });

    const double revenues[] = {0.011, 0.012, 0.013, 0.014};
    for (double revenue : revenues) {
        Load(AdFormat::Rewarded, 0.5);
        Load(AdFormat::Interstitial, 0.1);
        // The paid revenue is scripted apart from the loaded one: 0.5 against 0.1 only makes the
        // rewarded video win, and the event must carry 0.011 and so on.
        net->ScriptShow(AdFormat::Rewarded, {.paidRevenue = revenue});
        ads->TryStartRewarded("AdMoney", Result());
        // One impression without data: nothing to raise.
        net->ScriptShow(AdFormat::Interstitial, {.paidReport = platform::AdPaidReport::WorkerThreadNoData});
        ads->TryShowLoadedInterstitial("screenChange");
    }
    // Waits for the reports still on the worker thread; the step after it then raises what the
    // manager has queued. Without the flush the last impression could miss that step.
    net->FlushWorker();
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(reportThreads.size(), 4u);
        for (const auto& id : reportThreads) EXPECT_NE(id, std::this_thread::get_id());
    }
    host->Step();
    ASSERT_EQ(paid.size(), 4u);
    for (std::size_t i = 0; i < paid.size(); ++i) {
        EXPECT_EQ(paid[i].Revenue, revenues[i]);
        // The identifier is the manager's, not the "net-rewarded" of the network settings.
        EXPECT_EQ(paid[i].AdIdentifier, "a4e06b1f35c7d2e9");
        EXPECT_EQ(paid[i].Network, "NetR");
        EXPECT_EQ(paid[i].Placement, "NA");
        EXPECT_EQ(paid[i].Platform, AdInfoPaid::EPlatform::Max);
        EXPECT_EQ(paid[i].AdFormat, EAdFormat::Rewarded);
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
}

TEST_F(AdsManagerTest, AnInterstitialImpressionCarriesItsOwnAdUnit) {
    std::vector<AdInfoPaid> paid;
    Rebuild({.InterstitialAdUnitId = "00112233445566ff"});
    // Subscribed after Rebuild, which replaced the manager made by SetUp.
    ads->EvPaid().Subscribe([&](const AdInfoPaid& info) { paid.push_back(info); });
    Load(AdFormat::Interstitial, 0.01);
    net->ScriptShow(AdFormat::Interstitial, {.paidReport = platform::AdPaidReport::MainThread});
    ads->TryShowLoadedInterstitial("screenChange");
    EXPECT_TRUE(paid.empty());  // queued even when it came on the main thread: one order for all
    host->Step();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].AdIdentifier, "00112233445566ff");
    EXPECT_EQ(paid[0].AdFormat, EAdFormat::Interstitial);
    EXPECT_EQ(paid[0].Network, "NetI");
}

TEST_F(AdsManagerTest, AFailingPaidSubscriberDoesNotLoseTheImpressionsBehindIt) {
    int calls = 0;
    ads->EvPaid().Subscribe([&](const AdInfoPaid&) {
        // Counts before throwing, so only the first impression fails. The exception must not
        // escape the host's step either, since that would fail the test.
        if (++calls == 1) throw std::runtime_error("boom");
    });
    for (int i = 0; i < 2; ++i) {
        Load(AdFormat::Interstitial, 0.01);
        ads->TryShowLoadedInterstitial("screenChange");
    }
    net->FlushWorker();
    host->Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsManagerTest, AManagerGoneWhileItsAdShowsIgnoresTheClose) {
    Load(AdFormat::Interstitial, 0.01);
    ASSERT_TRUE(ads->TryShowLoadedInterstitial("screenChange"));
    // The network still holds a running ad and will report its close; the steps below must get
    // through that without the manager.
    ads.reset();
    host->StepFrames(2);
    EXPECT_EQ(net->Records(AdNetworkEventKind::Closed).size(), 1u);
}

// The first request gets no callback at all, not even false: one result arrives, and it belongs to
// "second". The interstitial at 0.001 only completes the comparison, so the wait need not run out.
TEST_F(AdsManagerTest, ASecondRequestStopsTheOneStillWaiting) {
    ads->TryStartRewarded("first", Result());
    ads->TryStartRewarded("second", Result());
    Load(AdFormat::Rewarded, 0.01);
    Load(AdFormat::Interstitial, 0.001);
    host->StepFrames(3);
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_EQ(Started()[0].location, "second");
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsManagerTest, InitOnceBeforeTheSdkSetUp) {
    // The fixture has already called Init once, so this is the second call.
    EXPECT_THROW(ads->Init(), std::logic_error);
    EXPECT_FALSE(ads->IsInterReady());
    Load(AdFormat::Interstitial, 0.01);
    EXPECT_TRUE(ads->IsInterReady());
}

TEST(AdsManagerSettingsTest, BadSettingsAreRefused) {
    // Each entry spoils one field and leaves the others at their defaults: upper-case hex, 15
    // digits, a 17th character, an empty id, a negative wait and an infinite one. The default
    // construction below passes, so each refusal comes from that field.
    const AdsManagerSettings bad[] = {
        {.InterstitialAdUnitId = "5B71C0D2E4F8A613"},
        {.InterstitialAdUnitId = "5b71c0d2e4f8a61"},
        {.RewardedAdUnitId = "a4e06b1f35c7d2e9x"},
        {.RewardedAdUnitId = ""},
        {.InterstitialRevenueWaitSeconds = -1},
        {.InterstitialRevenueWaitSeconds = std::numeric_limits<double>::infinity()},
    };
    for (const auto& s : bad) EXPECT_THROW(AdsManager{s}, std::invalid_argument);
    EXPECT_NO_THROW(AdsManager{});
}

TEST(AdInfoPaidTest, NamesAndTextForm) {
    AdInfoPaid info;
    info.AdIdentifier = "5b71c0d2e4f8a613";
    info.Network = "NetI";
    info.Revenue = 0.0125;
    info.AdFormat = EAdFormat::Interstitial;
    EXPECT_EQ(info.GetPlatformName(), "AppLovin");
    EXPECT_EQ(info.GetFormatName(), "Interstitial");
    // In this text "Provider" holds the platform name and "Platform" the format name. The
    // placement was not set, so "NA" is its default.
    EXPECT_EQ(info.ToString(),
              "AdInfoPaid. AdIdentifier: 5b71c0d2e4f8a613. Network: NetI. Placement: NA, Provider: AppLovin, Platform: Interstitial, "
              "Revenue: 0.0125");
    info.Platform = AdInfoPaid::EPlatform::PlayOn;
    info.AdFormat = EAdFormat::Rewarded;
    EXPECT_EQ(info.GetPlatformName(), "PlayOn");
    EXPECT_EQ(info.GetFormatName(), "Rewarded");
    // Values outside the enumerators must throw rather than yield some name.
    info.Platform = static_cast<AdInfoPaid::EPlatform>(7);
    EXPECT_THROW(info.GetPlatformName(), std::out_of_range);
    info.AdFormat = static_cast<EAdFormat>(9);
    EXPECT_THROW(info.GetFormatName(), std::out_of_range);
}

TEST(AdImpressionCountTest, CountsStoredImpressionsAndNamesTheMilestones) {
    // Declared before the preferences, so the directory outlives the object that uses a file in
    // it.
    testing::TempDir dir;
    platform::Preferences prefs(dir / "prefs.json");
    AdImpressionCount count(prefs);
    std::vector<std::pair<int, std::string>> milestones;
    for (int i = 0; i < 25; ++i) {
        const int n = count.Increment();
        // Increment returns the count after adding, so the first pass asks about 1. Of the counts
        // 1 to 25 only 1, 10 and 20 have a name.
        if (auto name = AdImpressionCount::MilestoneEventName(n)) milestones.emplace_back(n, std::string(*name));
    }
    EXPECT_EQ(milestones, (std::vector<std::pair<int, std::string>>{
                              {1, "first_ad_impression"}, {10, "ad_impression_count10"}, {20, "ad_impression_count20"}}));
    // A second object on the same file sees 25, so the count has reached the disk and not just the
    // first object's memory.
    platform::Preferences reread(dir / "prefs.json");
    EXPECT_EQ(reread.GetInt("PP_AD_IMPRESSION_COUNT"), 25);
    // At the largest 32-bit value the counter stays where it is instead of overflowing.
    prefs.SetInt("PP_AD_IMPRESSION_COUNT", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(count.Increment(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace tapcast::modules
