// The offline system over the real offline manager (network time from a scripted transport),
// the real ads manager and the simulated ad network, in simulated frame time: absences become
// events, time spent in a shown ad does not.

#include "game/shell/time/OfflineSystem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "modules/ads/AdsManager.h"
#include "modules/time/OfflineManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/frame/FrameHost.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Numbers.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::shell {
namespace {

using platform::AdFormat;
using platform::AdShowOutcome;

constexpr double HOUR = 3600;
constexpr double REWARDED_LENGTH = 30;
constexpr double INTERSTITIAL_LENGTH = 15;

// Automatic loading is off so that an ad becomes ready just when a test loads it, which keeps the
// scripted answers matched to their requests. The fixed lengths give the tests a known time to
// compare with.
platform::AdNetworkSettings Network() {
    platform::AdNetworkSettings s;
    s.autoLoad = false;
    s.pauseGameMusic = false;
    s.rewarded.lengthSeconds = REWARDED_LENGTH;
    s.interstitial.lengthSeconds = INTERSTITIAL_LENGTH;
    return s;
}

// Plays the start-up component: forwards the app's pauses to the offline manager and runs the
// offline system once a frame, then ends the frame of the pools.
class Game : public platform::IFrameComponent {
public:
    Game(modules::OfflineManager& offline, OfflineSystem& system, plix::PlixSignalsContext& signals)
        : offline_(offline), system_(system), signals_(signals) {}

    void OnApplicationPause(bool paused) override {
        if (paused) offline_.OnGamePause();
        else offline_.OnGameResume();
    }
    // The order matters: the system runs first, its events are copied out, and then the frame
    // ends, after which the signals may no longer be read. With runSystem off the whole step is
    // skipped, so measured absences stay queued in the manager.
    void Update() override {
        if (!runSystem) return;
        system_.Run();
        for (const OfflineTimePassedEvent& passed : signals_.Get<OfflineTimePassedEvent>()) events.push_back(passed.Secs);
        signals_.OnFrameEnd();
    }

    bool runSystem = true;
    // Seconds of each event in the order received; tests clear it between cases to count from
    // zero.
    std::vector<float> events;

private:
    modules::OfflineManager& offline_;
    OfflineSystem& system_;
    plix::PlixSignalsContext& signals_;
};

class OfflineSystemTest : public ::testing::Test {
protected:
    OfflineSystemTest() {
        plix::PlixLogger::Init(plix::PlixLoggerConfig{});
        logHandler = plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) {
            if (item.Tag == "DM_LOG:: Offline") log.push_back(item.Msg);
        });
        // The network answers at once with its own time, which runs with the simulated clocks.
        fake->SetResponder([this](const platform::HttpRequest&) {
            return platform::FakeHttpAnswer::Respond(200, platform::Numbers::ToString(NetNow()));
        });
        // The responder is already set at this point, so the first time request finds an answer.
        offline->Init(1000);
        ads.Init();

        context.offlineManager = offline.get();
        context.adsManager = &ads;
        // The system gets its signals before Init, and the host gets the component after that, so
        // the first frame already meets a system that is ready to run.
        plix::PlixInjector(signals).Inject(*system);
        system->Init(context);
        host.SetStartupComponent(&game);
        host.StepFor(0.5);  // the first answer: the delta to network time
    }
    ~OfflineSystemTest() override {
        // The game object is declared after the host and so is destroyed before it. Detaching it
        // first keeps the host from holding a pointer to a dead component; the log handler goes
        // too, as it writes into this fixture.
        host.SetStartupComponent(nullptr);
        plix::PlixLogger::EvLog.Unsubscribe(logHandler);
    }

    std::unique_ptr<modules::OfflineManager> MakeOffline() {
        modules::OfflineManagerSettings settings;
        settings.url = "https://time.example.org/unix";
        settings.transport = fake;
        return std::make_unique<modules::OfflineManager>(settings, prefs);
    }

    // Network time starts 1000 seconds ahead of local time and then follows the simulated
    // monotonic clock. The offset makes a mix-up of the two clocks visible, and netShift lets a
    // test move the network clock alone.
    double NetNow() const {
        return netStart + netShift +
               std::chrono::duration<double>(platform::Clock::MonotonicNow() - monotonicStart).count();
    }

    // The app closed for a while, then back, and a few frames for the network's answer.
    void Away(double seconds) {
        host.Pause(true);
        // The clock moves while the app is paused, so the whole span lies between pause and
        // resume. The half second of frames afterwards brings the answer and lets the system turn
        // it into an event.
        host.SimClock()->AdvanceSeconds(seconds);
        host.Pause(false);
        host.StepFor(0.5);
    }

    void Load(AdFormat format) {
        net.ScriptLoad(format, {.delaySeconds = 0.0, .revenue = 0.01});
        net.StartLoading(format);
        host.StepFrames(2);
        // A failed ASSERT leaves just this helper, not the test that called it, so the test goes
        // on after the failure has been recorded.
        ASSERT_TRUE(net.IsReady(format));
    }

    // Runs `call` inside the next frame, as a system does, and lets everything settle.
    void InFrame(const std::function<void()>& call) {
        // The hook is removed after a single step, so the call runs once. Left in place, it would
        // request another ad in each of the settling frames.
        const auto hook = host.AddHook(platform::FrameHook::Animation, call);
        host.Step();
        host.RemoveHook(hook);
        host.StepFor(0.5);
    }

    int LogCount(const std::string& suffix) const {
        int n = 0;
        for (const std::string& line : log) n += line.ends_with(suffix) ? 1 : 0;
        return n;
    }

    // Members are built in the order written, and later ones use earlier ones: the manager needs
    // prefs and the transport, and the game object takes references to the manager, the system and
    // the signals. Moving a line can leave a member reading one that does not exist yet.
    testing::TempDir dir;
    platform::Preferences prefs{dir / "prefs.json"};
    platform::FrameHost host;
    const platform::MonotonicTime monotonicStart = platform::Clock::MonotonicNow();
    const double netStart = modules::OfflineManager::GetLocalTime() + 1000;
    double netShift = 0;  // the network clock set back (negative) or forward
    std::shared_ptr<platform::FakeHttpTransport> fake = std::make_shared<platform::FakeHttpTransport>();
    platform::SimulatedAdNetwork net{host, Network()};
    modules::AdsManager ads{{.InterstitialRevenueWaitSeconds = 0}};  // a rewarded request shows at once
    std::unique_ptr<modules::OfflineManager> offline = MakeOffline();
    plix::PlixSignalsContext signals;
    // Held by pointer so that a test can destroy the system while the ads manager lives on.
    std::unique_ptr<OfflineSystem> system = std::make_unique<OfflineSystem>();
    tapcast::testing::TestContextForSystems context;
    Game game{*offline, *system, signals};
    std::vector<std::string> log;
    plix::PlixLogEvent::HandlerId logHandler = 0;
};

TEST_F(OfflineSystemTest, AnAbsenceBecomesOneEventAndSeveralQueuedOnesOneSum) {
    Away(HOUR);
    ASSERT_EQ(game.events.size(), 1u);
    EXPECT_NEAR(game.events[0], HOUR, 1);
    EXPECT_EQ(LogCount(" at offline"), 1);
    // The log gives the measured seconds, which may differ slightly from 3600, so just the sign
    // and the first digit are compared.
    EXPECT_TRUE(log.back().starts_with("+3")) << log.back();

    game.runSystem = false;  // two absences measured before the system's next run
    Away(100);
    Away(20);
    game.runSystem = true;
    host.Step();
    ASSERT_EQ(game.events.size(), 2u);
    // The 100 and 20 seconds arrive as one event of 120, so an absence is not lost when the system
    // misses a run.
    EXPECT_NEAR(game.events[1], 120, 1);
    host.StepFor(1);
    EXPECT_EQ(game.events.size(), 2u) << "nothing more queued, no event";
}

TEST_F(OfflineSystemTest, TimeInAShownAdIsSkippedAndTheNextRealAbsenceIsPaid) {
    // For each way an ad can end, the row tells whether it starts and how many absences are
    // dropped as its own. An ad that pauses the app produces one absence; one that fails or does
    // not pause it produces none.
    struct Case {
        const char* name;
        AdFormat format;
        platform::AdShowScript script;
        bool started;
        int ignored;  // absences dropped as the ad's
    };
    const Case cases[] = {
        {"rewarded watched", AdFormat::Rewarded, {}, true, 1},
        {"rewarded skipped", AdFormat::Rewarded, {.outcome = AdShowOutcome::Skipped}, true, 1},
        {"interstitial watched", AdFormat::Interstitial, {}, true, 1},
        {"interstitial with no close callback", AdFormat::Interstitial, {.outcome = AdShowOutcome::NoAnswer}, true, 1},
        {"interstitial that failed to show", AdFormat::Interstitial, {.outcome = AdShowOutcome::Failed}, false, 0},
        {"interstitial shown without pausing the app", AdFormat::Interstitial, {.lengthSeconds = 0.2, .pausesApp = false},
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and log are cleared for each row, but the ads manager and the system carry on, so
        // a skip left over from one row would show up in the next.
        game.events.clear();
        log.clear();
        Load(c.format);
        net.ScriptShow(c.format, c.script);
        bool started = false;
        InFrame([&] {
            if (c.format == AdFormat::Interstitial) started = ads.TryShowLoadedInterstitial("screenChange");
            else started = ads.TryStartRewarded("AdMoney", [](bool) {});
        });
        // The return value is compared for interstitials. For a rewarded ad, the dropped absence
        // below shows that it ran.
        if (c.format == AdFormat::Interstitial) {
            EXPECT_EQ(started, c.started);
        }
        EXPECT_EQ(LogCount(" ignored since offline is from ad"), c.ignored);
        EXPECT_TRUE(game.events.empty()) << "the ad's time is not time away";
        EXPECT_FALSE(system->IsNextOfflineSkipped());

        // A real hour away follows every ad. If the skip outlived its ad, this hour would be
        // swallowed and no event would arrive.
        Away(HOUR);
        ASSERT_EQ(game.events.size(), 1u) << "the next real absence is paid";
        EXPECT_NEAR(game.events[0], HOUR, 1);
    }
}

// The network clock went back while the ad was shown: the ad's absence measures nothing, and
// the skip it set must not swallow the player's next real absence.
TEST_F(OfflineSystemTest, AnAdWhoseAbsenceMeasuresNothingStillClearsTheSkip) {
    Load(AdFormat::Rewarded);
    // The ad lasts about 30 seconds while network time drops by 3600, so the difference is
    // negative and counts as 0. The log must still show that the absence was consumed, because
    // that is what clears the skip.
    netShift = -HOUR;
    InFrame([&] { ads.TryStartRewarded("AdMoney", [](bool) {}); });
    host.StepFor(1);
    EXPECT_TRUE(game.events.empty());
    EXPECT_EQ(LogCount(" ignored since offline is from ad"), 1);
    EXPECT_EQ(log.back(), "0 ignored since offline is from ad");
    EXPECT_FALSE(system->IsNextOfflineSkipped());

    netShift = 0;
    Away(HOUR);
    ASSERT_EQ(game.events.size(), 1u) << "the next real absence is paid";
    // Undoing the shift moves network time an hour forward as well, yet the result has to be one
    // hour and not two. The tolerance of 35 seconds leaves room for the length of the ad.
    EXPECT_NEAR(game.events[0], HOUR, REWARDED_LENGTH + 5);
}

TEST_F(OfflineSystemTest, SkipAndLogsOfOneAd) {
    Load(AdFormat::Rewarded);
    InFrame([&] { ads.TryStartRewarded("AdMoney", [](bool) {}); });
    ASSERT_GE(log.size(), 2u);
    // The first line is written before the ad starts and the second after the return, so the order
    // shows that the skip was set before the absence was measured.
    EXPECT_EQ(log[0], "next offline will be skipped due to ad Rewarded");
    const auto ignored = platform::Numbers::Parse<float>(log[1].substr(0, log[1].find(' ')));
    ASSERT_TRUE(ignored) << log[1];
    EXPECT_NEAR(*ignored, REWARDED_LENGTH, 1) << "the ad's length, measured as time away";
    EXPECT_TRUE(log[1].ends_with(" ignored since offline is from ad")) << log[1];
}

TEST_F(OfflineSystemTest, AnAdThatClosesWithoutAPauseClearsTheSkipAtOnce) {
    // Calls the handlers directly, without ad or host, to separate the two endings. The flag
    // passed on closing tells whether the ad paused the app: if so, the coming absence clears the
    // skip; if not, no absence will come and closing has to clear it.
    system->OnAdBeforeStart(modules::EAdFormat::Interstitial);
    EXPECT_TRUE(system->IsNextOfflineSkipped());
    system->OnAdClosed({modules::EAdFormat::Interstitial, true});
    EXPECT_TRUE(system->IsNextOfflineSkipped()) << "a paused ad leaves it to its absence";
    system->OnAdClosed({modules::EAdFormat::Interstitial, false});
    EXPECT_FALSE(system->IsNextOfflineSkipped());
}

TEST_F(OfflineSystemTest, AGoneSystemHearsNoMoreAds) {
    // The game object still holds a reference to the system, so its run must be switched off
    // before the system is destroyed. The ad is then shown as usual, and an empty log means that
    // no handler of the system was reached.
    game.runSystem = false;
    system.reset();
    Load(AdFormat::Interstitial);
    EXPECT_TRUE(ads.TryShowLoadedInterstitial("screenChange"));
    host.StepFor(0.5);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tapcast::shell
