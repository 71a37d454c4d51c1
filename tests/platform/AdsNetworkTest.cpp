/*
 * Drives the simulated ad network through load, show, pause, resume and close, mostly with a
 * simulated host where a frame is exactly 0.1 s, so that delays become frame counts. The fixture
 * starts a network with short delays, logs the app's pauses with their frame and keeps the last
 * close callback. Shows are started either inside a frame through a hook or between frames, and
 * the close is then expected on a later step. Paid reports arrive on the network's own thread, and
 * the last test runs in real time to cover the resume from there.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/time/Clock.h"
#include "FilesTestSupport.h"

namespace tapcast::platform {
namespace {

using namespace std::chrono_literals;

FrameHostSettings Sim() {
    FrameHostSettings s;
    s.mode = FrameMode::Simulated;
    s.simulatedDelta = 0.1;
    return s;
}

// The two formats differ in delay, revenue and length, so a mix-up between them shows in the
// expected numbers.
AdNetworkSettings Quick() {
    AdNetworkSettings s;
    s.rewarded.loadDelaySeconds = 0.5;
    s.rewarded.revenue = 0.02;
    s.rewarded.lengthSeconds = 30;
    s.interstitial.loadDelaySeconds = 0.3;
    s.interstitial.revenue = 0.015;
    s.interstitial.lengthSeconds = 12;
    return s;
}

// Notes the app's pauses with the frame they came in.
class PauseLog : public IFrameComponent {
public:
    explicit PauseLog(FrameHost& host) : host_(host) {}
    // An entry reads like "pause@7": the event, then the frame count at that moment.
    void OnApplicationPause(bool paused) override { log.push_back((paused ? "pause@" : "resume@") + std::to_string(host_.FrameCount())); }
    std::vector<std::string> log;

private:
    FrameHost& host_;
};

// One close callback as it arrived, with the frame it came in.
struct Closed {
    bool rewarded = false;
    std::optional<AdImpressionData> data;
    std::uint64_t frame = 0;
};

SdkStandInSettings SdkIn(const testing::TempDir& dir) {
    SdkStandInSettings s;
    s.eventsFile = dir / "sdk_events.jsonl";
    return s;
}

class AdsNetwork : public ::testing::Test {
protected:
    testing::TempDir dir;
    SdkStandIn sdk{SdkIn(dir)};
    FrameHost host{Sim()};
    SimulatedAdNetwork net{host, Quick()};
    PauseLog pauses{host};
    std::optional<Closed> closed;

    void SetUp() override {
        SdkStandIn::Install(&sdk);
        host.Add(pauses);
    }
    void TearDown() override {
        // The host is told to forget the log before the members are destroyed.
        host.Remove(pauses);
        SdkStandIn::Install(nullptr);
    }
    std::vector<std::string> Music() {
        std::vector<std::string> out;
        // Keeps the tail of the record from the "paused" key on, so fields before it don't matter
        // to the comparison. A record without that key would make substr throw.
        for (const auto& r : sdk.Records("pause_music")) out.push_back(r.line.substr(r.line.find("\"paused\"")));
        return out;
    }

    // A second close overwrites the first, so tests that show more than once reset `closed` in
    // between.
    SimulatedAdNetwork::CloseHandler Catch() {
        return [this](bool rewarded, const std::optional<AdImpressionData>& data) { closed = Closed{rewarded, data, host.FrameCount()}; };
    }
    void LoadBoth() {
        // 100 frames are 10 simulated seconds, far above the 0.5 s of the slower load. A failed
        // ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(host.StepUntil([&] { return net.IsReady(AdFormat::Rewarded) && net.IsReady(AdFormat::Interstitial); }, 100));
    }
    // Shows from inside a frame, as a system does.
    bool ShowInFrame(AdFormat format, std::string location) {
        bool started = false;
        // The hook refers to locals of this call, so it has to be removed before returning; left
        // in place it would also show again in the next frame.
        const auto hook = host.AddHook(FrameHook::Animation, [&] { started = net.Show(format, location, Catch()); });
        host.Step();
        host.RemoveHook(hook);
        return started;
    }
};

TEST_F(AdsNetwork, AdsLoadAfterTheirDelayAndReportTheExpectedRevenue) {
    std::vector<std::pair<std::string, double>> loaded;
    // Each entry pairs the format and frame with the reported revenue, so a single comparison
    // checks order, timing and amount.
    net.SubscribeLoadedRevenue(AdFormat::Rewarded, [&](double r) { loaded.emplace_back("R@" + std::to_string(host.FrameCount()), r); });
    net.SubscribeLoadedRevenue(AdFormat::Interstitial, [&](double r) { loaded.emplace_back("I@" + std::to_string(host.FrameCount()), r); });
    host.StepFrames(10);
    // 0.3 s and 0.5 s at 0.1 s per frame, counted from the first frame.
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, double>>{{"I@3", 0.015}, {"R@5", 0.02}}));
    EXPECT_TRUE(net.IsReady(AdFormat::Rewarded));
    EXPECT_TRUE(net.IsReady(AdFormat::Interstitial));
}

TEST_F(AdsNetwork, ScriptedLoadsAreUsedInOrderAndAFailedLoadTriesAgain) {
    net.ScriptLoad(AdFormat::Rewarded, {.outcome = AdLoadOutcome::NotLoaded, .delaySeconds = 0.2});
    net.ScriptLoad(AdFormat::Rewarded, {.outcome = AdLoadOutcome::Loaded, .delaySeconds = 0.1, .revenue = 0.5});
    // The first load began at creation, before the script: it is the unscripted one.
    ASSERT_TRUE(host.StepUntil([&] { return net.IsReady(AdFormat::Rewarded); }, 20));
    // Showing uses up the loaded ad, and the load that follows is the first to take a script
    // entry.
    ASSERT_TRUE(net.Show(AdFormat::Rewarded, "a", Catch()));
    host.StepFrames(20);
    ASSERT_TRUE(net.IsReady(AdFormat::Rewarded));

    std::vector<std::pair<AdNetworkEventKind, double>> seen;
    // Paid reports are left out because they come from the network's thread; what remains is the
    // sequence of loads and shows.
    for (const auto& r : net.Records())
        if (r.format == AdFormat::Rewarded && r.kind != AdNetworkEventKind::PaidReported) seen.emplace_back(r.kind, r.revenue);
    using K = AdNetworkEventKind;
    EXPECT_EQ(seen, (std::vector<std::pair<K, double>>{{K::LoadStarted, 0}, {K::Loaded, 0.02}, {K::Started, 0.02}, {K::Closed, 0.02},
                                                       {K::LoadStarted, 0}, {K::NotLoaded, 0}, {K::LoadStarted, 0}, {K::Loaded, 0.5}}));
}

TEST_F(AdsNetwork, AUnitWithoutFillNeverLoadsAndRefusesToShowAtOnce) {
    // Changing the settings affects loads that start from now on.
    net.Settings(AdFormat::Rewarded).fills = false;
    host.StepFrames(6);
    ASSERT_TRUE(net.IsReady(AdFormat::Rewarded));  // the load under way at creation still fills
    // An empty close handler is accepted.
    ASSERT_TRUE(net.Show(AdFormat::Rewarded, "x", {}));
    // 5 simulated seconds, ten times the load delay, so a load that was going to succeed would
    // have done so.
    host.StepFrames(50);
    EXPECT_FALSE(net.IsReady(AdFormat::Rewarded));
    // A refused show still calls the close handler, with no reward and no data, before Show
    // returns false.
    EXPECT_FALSE(net.Show(AdFormat::Rewarded, "y", Catch()));
    ASSERT_TRUE(closed.has_value());  // in the same call
    EXPECT_FALSE(closed->rewarded);
    EXPECT_FALSE(closed->data.has_value());
    EXPECT_EQ(net.Records(AdNetworkEventKind::ShowRefused).size(), 1u);
}

TEST_F(AdsNetwork, AShownAdPausesTheAppForItsLengthAndResumesIt) {
    LoadBoth();
    // With F as this count, the show runs in frame F+1, as do the pause and the resume, and the
    // close arrives in F+2.
    const std::uint64_t frame = host.FrameCount();
    const UtcTime before = Clock::UtcNow();
    ASSERT_TRUE(ShowInFrame(AdFormat::Rewarded, "AdMoney"));
    EXPECT_TRUE(net.IsShowing(AdFormat::Rewarded));
    EXPECT_FALSE(net.IsReady(AdFormat::Rewarded));
    // Paused inside the frame that showed it, resumed right after that frame: the clocks moved
    // on by the ad's 30 s while no frame ran.
    EXPECT_EQ(pauses.log, (std::vector<std::string>{"pause@" + std::to_string(frame + 1), "resume@" + std::to_string(frame + 1)}));
    EXPECT_FALSE(host.IsPaused());
    // 30 s for the ad plus 0.1 s for the one frame stepped.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::UtcNow() - before).count(), 30.1, 1e-6);
    // The app has resumed, but the callback waits for a frame to deliver it.
    EXPECT_FALSE(closed.has_value());

    host.Step();  // the close comes on the main thread, next frame
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->frame, frame + 2);
    EXPECT_TRUE(closed->rewarded);
    ASSERT_TRUE(closed->data.has_value());
    EXPECT_EQ(closed->data->revenue, 0.02);
    EXPECT_EQ(closed->data->adUnitID, "sim-rewarded");
    EXPECT_FALSE(net.IsShowing(AdFormat::Rewarded));
    // The game's music is paused for the ad.
    EXPECT_EQ(Music(), (std::vector<std::string>{"\"paused\":true}", "\"paused\":false}"}));
    // The next ad loads again.
    EXPECT_TRUE(host.StepUntil([&] { return net.IsReady(AdFormat::Rewarded); }, 10));
}

// Two outcomes are easy to mix up: Failed doesn't start or pause anything yet does call back,
// while NoAnswer starts and pauses but never calls back. A watched interstitial brings data but no
// reward.
TEST_F(AdsNetwork, ShowOutcomesTellTheCloseCallbackWhatHappened) {
    struct Case {
        AdFormat format;
        AdShowOutcome outcome;
        bool started;
        bool pausesApp;
        std::optional<bool> rewarded;  // empty: no close callback at all
        bool withData;
    };
    const Case cases[] = {
        {AdFormat::Rewarded, AdShowOutcome::Watched, true, true, true, true},
        {AdFormat::Rewarded, AdShowOutcome::Skipped, true, true, false, false},
        {AdFormat::Rewarded, AdShowOutcome::Failed, false, false, false, false},
        {AdFormat::Rewarded, AdShowOutcome::NoAnswer, true, true, std::nullopt, false},
        {AdFormat::Interstitial, AdShowOutcome::Watched, true, true, false, true},
        {AdFormat::Interstitial, AdShowOutcome::Skipped, true, true, false, false},
        {AdFormat::Interstitial, AdShowOutcome::Failed, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdFormatName(c.format)) + " outcome " + std::to_string(static_cast<int>(c.outcome)));
        // An earlier case may have used up its ad, so both formats are loaded again before the
        // next one.
        LoadBoth();
        closed.reset();
        pauses.log.clear();
        // The script applies to the next show of that format, so it is set just before it.
        net.ScriptShow(c.format, {.outcome = c.outcome});
        EXPECT_EQ(ShowInFrame(c.format, "loc"), c.started);
        EXPECT_EQ(pauses.log.size(), c.pausesApp ? 2u : 0u);
        // Enough for the close, which is due one frame after the show; a Failed show has already
        // called back by now.
        host.StepFrames(2);
        EXPECT_EQ(closed.has_value(), c.rewarded.has_value());
        if (closed && c.rewarded) {
            EXPECT_EQ(closed->rewarded, *c.rewarded);
            EXPECT_EQ(closed->data.has_value(), c.withData);
        }
        // Holds for NoAnswer as well: the ad is over even though no one was told.
        EXPECT_FALSE(net.IsShowing(c.format));
    }
}

TEST_F(AdsNetwork, AManualCloseKeepsTheAppPausedUntilTheAdIsClosed) {
    LoadBoth();
    net.ScriptShow(AdFormat::Interstitial, {.manualClose = true});
    ASSERT_TRUE(ShowInFrame(AdFormat::Interstitial, "screenChange"));
    EXPECT_TRUE(host.IsPaused());
    // Step returns false while the app is paused: no frame runs, so simulated time alone would
    // never end this ad.
    EXPECT_FALSE(host.Step());
    EXPECT_FALSE(host.Step());
    // The first call closes the ad and resumes the app at once; the second finds nothing showing
    // and returns false.
    EXPECT_TRUE(net.CloseShownAd(AdFormat::Interstitial));
    EXPECT_FALSE(net.CloseShownAd(AdFormat::Interstitial));
    EXPECT_FALSE(host.IsPaused());
    // Frames run again, and this one delivers the close callback.
    EXPECT_TRUE(host.Step());
    ASSERT_TRUE(closed.has_value());
    EXPECT_TRUE(closed->data.has_value());
    EXPECT_EQ(pauses.log.size(), 2u);
}

TEST_F(AdsNetwork, AnOverlayAdLeavesTheAppRunningAndClosesAfterItsLengthInFrames) {
    LoadBoth();
    net.ScriptShow(AdFormat::Interstitial, {.lengthSeconds = 0.5, .pausesApp = false});
    ASSERT_TRUE(ShowInFrame(AdFormat::Interstitial, "x"));
    // Read after the step, so it is the number of the frame that showed the ad.
    const std::uint64_t shownAt = host.FrameCount();
    ASSERT_TRUE(host.StepUntil([&] { return closed.has_value(); }, 20));
    // 0.5 s at 0.1 s a frame is 5 frames. With no pause the ad's length passes in ordinary frames
    // instead of a clock jump.
    EXPECT_EQ(closed->frame, shownAt + 5);
    EXPECT_TRUE(pauses.log.empty());
}

TEST_F(AdsNetwork, AShowBetweenFramesPausesAndResumesAtOnce) {
    LoadBoth();
    // With no frame under way there is nothing to finish first, so the pause and the resume both
    // happen within this call. Only the close waits for the next step.
    ASSERT_TRUE(net.Show(AdFormat::Interstitial, "x", Catch()));
    EXPECT_EQ(pauses.log.size(), 2u);
    EXPECT_FALSE(host.IsPaused());
    EXPECT_FALSE(closed.has_value());
    host.Step();
    EXPECT_TRUE(closed.has_value());
}

TEST_F(AdsNetwork, PaidImpressionsComeFromTheNetworksThreadInOrder) {
    LoadBoth();
    std::vector<std::optional<double>> reports;
    std::vector<std::thread::id> threads;
    // `record` runs on the network's thread while the vectors belong to the test, so both sides
    // take this lock.
    std::mutex mutex;
    const auto record = [&](const std::optional<AdImpressionData>& data) {
        std::lock_guard lock(mutex);
        reports.push_back(data ? std::optional<double>(data->revenue) : std::nullopt);
        threads.push_back(std::this_thread::get_id());
    };
    ASSERT_NE(net.SubscribeRevenuePaid(AdFormat::Rewarded, record), 0u);
    ASSERT_NE(net.SubscribeRevenuePaid(AdFormat::Interstitial, record), 0u);

    net.ScriptShow(AdFormat::Rewarded, {.paidRevenue = 0.25});
    ASSERT_TRUE(net.Show(AdFormat::Rewarded, "a", {}));
    // A report can come without data; `record` notes it as an empty value, so it still counts in
    // the order.
    net.ScriptShow(AdFormat::Interstitial, {.paidReport = AdPaidReport::WorkerThreadNoData});
    ASSERT_TRUE(net.Show(AdFormat::Interstitial, "b", {}));
    // Must come before the lock below: the worker needs the same mutex to deliver its reports.
    net.FlushWorker();

    std::lock_guard lock(mutex);
    EXPECT_EQ(reports, (std::vector<std::optional<double>>{0.25, std::nullopt}));
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(AdsNetwork, RevenuePaidSubscriptionsAreRefusedAfterSetUp) {
    // A subscription id of 0 means refused, so before set-up any other value will do.
    EXPECT_NE(net.SubscribeRevenuePaid(AdFormat::Rewarded, [](const auto&) {}), 0u);
    net.MarkSetUp();
    // Created before the refused call, so that it catches the error that call logs.
    ConsoleRecorder console;
    EXPECT_EQ(net.SubscribeRevenuePaid(AdFormat::Interstitial, [](const auto&) {}), 0u);
    ASSERT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
    // Loaded-revenue callbacks are not paid reports: still accepted.
    EXPECT_NE(net.SubscribeLoadedRevenue(AdFormat::Interstitial, [](double) {}), 0u);
}

TEST_F(AdsNetwork, BadSettingsAreRefused) {
    AdNetworkSettings s;
    s.interstitial.lengthSeconds = -1;
    EXPECT_THROW(SimulatedAdNetwork(host, s), std::invalid_argument);
    // NaN needs its own case because it compares false with everything, so a check for negative
    // values alone would let it through.
    EXPECT_THROW(net.ScriptShow(AdFormat::Rewarded, {.lengthSeconds = std::numeric_limits<double>::quiet_NaN()}), std::invalid_argument);
}

TEST_F(AdsNetwork, TheFirstNetworkIsCurrentUntilItGoes) {
    EXPECT_EQ(SimulatedAdNetwork::Current(), &net);
    {
        // Creating a second network doesn't take over from the first; only MakeCurrent does.
        SimulatedAdNetwork other(host, Quick());
        EXPECT_EQ(SimulatedAdNetwork::Current(), &net);
        other.MakeCurrent();
        EXPECT_EQ(SimulatedAdNetwork::Current(), &other);
    }
    // When the current network goes, the role isn't handed back to the earlier one, although `net`
    // is still alive.
    EXPECT_EQ(SimulatedAdNetwork::Current(), nullptr);
    // Leaves the fixture's network current again before tear-down.
    net.MakeCurrent();
}

// Here the pause lasts real time: the ad's 0.05 s pass on the network's thread while this one
// keeps calling Step.
TEST(AdsNetworkRealTime, TheNetworksThreadResumesTheAppAfterTheAd) {
    FrameHostSettings s;
    s.mode = FrameMode::RealTime;
    s.targetFrameRate = 0;
    FrameHost host(s);
    AdNetworkSettings settings;
    settings.rewarded.loadDelaySeconds = 0;
    settings.rewarded.lengthSeconds = 0.05;
    settings.pauseGameMusic = false;
    SimulatedAdNetwork net(host, settings);
    PauseLog pauses(host);
    host.Add(pauses);
    // A limit for the wait below, so a resume that never comes fails the test instead of hanging
    // it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    ASSERT_TRUE(host.StepUntil([&] { return net.IsReady(AdFormat::Rewarded); }, 100));

    bool watched = false;
    // A plain bool is enough, since the close callback runs inside Step on this thread.
    ASSERT_TRUE(net.Show(AdFormat::Rewarded, "rt", [&](bool rewarded, const auto&) { watched = rewarded; }));
    EXPECT_TRUE(host.IsPaused());
    while (!watched && std::chrono::steady_clock::now() < deadline) {
        // While paused, Step returns false without running a frame; the short sleep keeps the loop
        // from spinning.
        if (!host.Step()) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(watched);
    EXPECT_EQ(pauses.log.size(), 2u);
    // `pauses` is destroyed before `host`, so the host must let go of it first.
    host.Remove(pauses);
}

}  // namespace
}  // namespace tapcast::platform
