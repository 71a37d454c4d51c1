// The network-time module over the scripted transport, in simulated frame time: the delta,
// the stored last online time, the seconds away, retries and refused answers.

#include "modules/time/OfflineManager.h"

#include <clocale>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/http/FakeHttpTransport.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Numbers.h"
#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::FakeHttpAnswer;
using platform::FakeHttpTransport;
using platform::FrameHost;
using platform::Numbers;
using platform::Preferences;
using testing::ModulesLogCapture;

// Compared with the recorded request only. The fake transport answers in place of a server.
constexpr const char* URL = "https://time.example.org/unix";
// The network runs this far ahead of the device clock.
constexpr double NET_AHEAD = 1234.5;
// One host frame in seconds. Tolerances are given in frames because answers and timers take effect
// on frame boundaries.
constexpr double FRAME = 1.0 / 60;

// Every manager made in a test shares the fixture's preferences, so a later one starts from what
// an earlier one stored, just as a new run of the game would. The host is declared before the two
// start readings so that its clock exists when they are taken.
class OfflineManagerTest : public ::testing::Test {
protected:
    // The responder looks up Next at each request. Assigning a new Next therefore affects later
    // requests only, and an answer already under way keeps the body and delay it was created with.
    OfflineManagerTest() {
        // By default the network answers at once (next frame) with its true time.
        fake->SetResponder([this](const platform::HttpRequest&) {
            sendTimes.push_back(host.UnscaledTime());
            return Next();
        });
    }

    // What the network answers to the next request.
    std::function<FakeHttpAnswer()> Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow())); };

    // The network's clock: it runs on whatever the device clock is set to.
    double NetNow() const {
        // Elapsed time comes from the monotonic clock, so SetUtc() on the device clock leaves this
        // untouched. With a shift of -10800 and 2 s elapsed the result is netStart - 10798.
        return netStart + netShift +
               std::chrono::duration<double>(platform::Clock::MonotonicNow() - monotonicStart).count();
    }

    std::unique_ptr<OfflineManager> Make(bool useDeviceClock = false) {
        OfflineManagerSettings settings;
        settings.url = URL;
        settings.transport = fake;
        settings.useDeviceClock = useDeviceClock;
        return std::make_unique<OfflineManager>(settings, prefs);
    }

    // The game away: the host paused, the clocks moved on, the host resumed.
    void Away(double seconds) {
        // The clock moves while the host is paused, so the whole absence passes without any frame
        // being run and no frame timer sees it.
        host.Pause(true);
        host.SimClock()->AdvanceSeconds(seconds);
        host.Pause(false);
    }

    // Pause, away, resume, a few frames for the answer: what was queued.
    std::vector<double> ReturnAfter(OfflineManager& offline, double away, double stepSeconds = 0.1) {
        // The order matters: the pause must store its moment before the clock moves, and the
        // resume sends a request whose answer needs frames to land before anything can be popped.
        offline.OnGamePause();
        Away(away);
        offline.OnGameResume();
        host.StepFor(stepSeconds);
        return PopAll(offline);
    }

    // Writes both keys in the form the manager itself writes them, the flag as "True". The time
    // alone would not count, since a missing flag reads as not set.
    void StoreLastOnline(double netTime) {
        prefs.SetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY, Numbers::ToString(netTime));
        prefs.SetString(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY, "True");
    }

    // Drains the queue in order. The final, failing pop must also reset its output to 0, even when
    // the pop before it returned, say, 90.
    std::vector<double> PopAll(OfflineManager& offline) {
        std::vector<double> popped;
        double secs = 0;
        while (offline.TryPopOfflinePassedSecs(secs)) popped.push_back(secs);
        EXPECT_EQ(secs, 0.0);
        return popped;
    }

    // True while a usable delta is held, that is after an answer and until the next pause.
    bool Measured(OfflineManager& offline) {
        double net = 0;
        return offline.TryGetNetTime(net);
    }

    testing::TempDir dir;
    Preferences prefs{dir / "prefs.json"};
    FrameHost host;
    const platform::MonotonicTime monotonicStart = platform::Clock::MonotonicNow();
    // Both clocks start 1234.5 s apart, so code that used device time where network time is due
    // would miss by far more than any tolerance here.
    const double netStart = OfflineManager::GetLocalTime() + NET_AHEAD;
    double netShift = 0;  // the network clock set back (negative) or forward
    ModulesLogCapture log;
    std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
    std::vector<double> sendTimes;
};

TEST_F(OfflineManagerTest, FirstRunMeasuresTheDeltaOnlyAndThePauseStoresNetworkTime) {
    auto offline = Make();
    // A negative period selects the default of 1000 ms, checked on the next line.
    offline->Init(-1);
    EXPECT_EQ(offline->RetryTimeoutMillisecs(), 1000);
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "Initializing"));
    host.StepFrames(3);

    ASSERT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0].url, URL);
    EXPECT_EQ(fake->Requests()[0].method, platform::HttpMethod::Get);
    EXPECT_FALSE(offline->IsAnyOfflinePassedSecs()) << "a first run only measures";
    double net = 0;
    ASSERT_TRUE(offline->TryGetNetTime(net));
    EXPECT_NEAR(net, NetNow(), 2 * FRAME) << "the answer is a frame old when it lands";
    EXPECT_EQ(log.Count(ELogLevel::Verbose, "netTime: ", true), 1);

    host.StepFor(2);
    offline->OnGamePause();
    const double stored = *Numbers::Parse<double>(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY));
    EXPECT_NEAR(stored, NetNow(), 2 * FRAME) << "device time corrected by the delta";
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY), "True");
    EXPECT_TRUE(log.Has(ELogLevel::Verbose, "LastOnlineNetTime: " + Numbers::ToString(stored)));
    EXPECT_FALSE(Measured(*offline)) << "a pause makes the delta stale";
}

TEST_F(OfflineManagerTest, APauseBeforeAnyAnswerStoresNothingAndKeepsAnEarlierRunsTime) {
    Next = [] { return FakeHttpAnswer::NoAnswer(); };
    {
        auto offline = Make();
        offline->Init(1000);
        host.StepFor(1);
        // Without a delta, device time cannot be turned into network time, so the pause has
        // nothing valid to write and leaves both keys absent.
        offline->OnGamePause();
        EXPECT_TRUE(log.Has(ELogLevel::Verbose, "_isLocalToNetDeltaSet was not set"));
        EXPECT_FALSE(prefs.HasKey(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY));
        EXPECT_FALSE(prefs.HasKey(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY));
    }
    // The second half starts with a stored value. The comparison is on the text, so even rewriting
    // the same moment in another form would fail.
    StoreLastOnline(1'700'000'000.25);
    auto offline = Make();
    offline->Init(1000);
    host.StepFor(1);
    offline->OnGamePause();
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY), "1700000000.25");
}

TEST_F(OfflineManagerTest, TimeAwayIsQueuedOncePerReturn) {
    struct Case {
        const char* what;
        double away;
        double clockMovedDuringPlay;  // the player moves the device clock after the delta was taken
        std::optional<double> queued;
    };
    const Case cases[] = {
        {"ninety seconds in the background", 90, 0, 90},
        {"two hours away", 7200, 0, 7200},
        {"a clock moved an hour ahead during play comes out an hour short", 7200, 3600, 3600},
        {"and nothing when that leaves nothing", 1800, 3600, std::nullopt},
        {"a moment away", 0.5, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the next manager's Init() would count from the time stored by the case
        // before and queue an extra amount.
        prefs.DeleteAll();
        auto offline = Make();
        offline->Init(1000);
        host.StepFrames(2);
        ASSERT_TRUE(Measured(*offline));
        host.StepFor(3);
        if (c.clockMovedDuringPlay != 0) {
            // The delta was taken before this jump, so the pause stores a moment 3600 s too late.
            // After 7200 s away the difference comes out as 7200 - 3600 = 3600. After 1800 s it is
            // 1800 - 3600 = -1800, and a negative absence is not queued.
            host.SimClock()->SetUtc(host.SimClock()->UtcNow() + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                                     std::chrono::duration<double>(c.clockMovedDuringPlay)));
        }
        const std::vector<double> popped = ReturnAfter(*offline, c.away, 2);
        if (c.queued) {
            ASSERT_EQ(popped.size(), 1u);
            EXPECT_NEAR(popped[0], *c.queued, 1e-3);
        } else {
            EXPECT_TRUE(popped.empty());
        }
        EXPECT_TRUE(Measured(*offline)) << "the resume's answer measured the delta again";
    }
}

// Three runs: at T, with the network clock at T - 3 h, and at T + 10 min. Only the ten
// minutes passed; the three hours the clock was back are never paid when it comes forward.
TEST_F(OfflineManagerTest, ANetworkClockThatGoesBackAndForwardAgainPaysOnlyTheTimeThatPassed) {
    // One whole run of the game with the network clock shifted. It leaves in popped what the start
    // queued, followed by what a 30 s background trip queued, and returns the number of
    // measurements.
    const auto run = [&](double shift, std::vector<double>& popped) {
        netShift = shift;
        auto offline = Make();
        offline->Init(1000);
        host.StepFor(1);
        popped = PopAll(*offline);
        // Read before the background trip, so the count covers the start's answer alone.
        const std::uint64_t measured = offline->MeasuredAbsencesCount();
        host.StepFor(2);
        // A trip to the background in the middle of the run measures the same way.
        const std::vector<double> midRun = ReturnAfter(*offline, 30, 1);
        popped.insert(popped.end(), midRun.begin(), midRun.end());
        offline->OnGamePause();
        return measured;
    };
    std::vector<double> popped;
    run(0, popped);
    EXPECT_TRUE(popped.size() == 1u && std::abs(popped[0] - 30) < 1e-3) << "the first run's half minute away";
    // The moment stored by the first run's last pause, taken with no shift. The two later runs are
    // judged against it.
    const double first = *Numbers::Parse<double>(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY));

    // The network now reads three hours before the stored moment. The start's answer and the one
    // after the trip both give a negative difference, so both are measured and neither is queued.
    EXPECT_EQ(run(-3 * 3600.0, popped), 1u) << "an answer before the stored moment is still a measurement";
    EXPECT_TRUE(popped.empty()) << "a clock set back measures no absence";
    // Were the earlier network time stored here, the third run would count the three hours as an
    // absence.
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY), Numbers::ToString(first))
        << "and leaves the stored moment as it is";
    EXPECT_GE(log.Count(ELogLevel::Verbose, "LastOnlineNetTime kept: ", true), 2) << "at the background trip and at the end";

    // NetNow() still carries the second run's shift of -3 h, which has to come off before it is
    // compared with a moment stored at shift 0. The second run lasts about 1 + 2 + 30 + 1 s, so
    // this is about 34 and the third run's start should queue about 634.
    const double betweenRuns = NetNow() - netShift - first;  // device time since the first run's end
    run(600, popped);
    ASSERT_FALSE(popped.empty());
    EXPECT_NEAR(popped[0], 600 + betweenRuns, 1) << "ten minutes ahead of the first run's end, not 3 h 10 min";
}

TEST_F(OfflineManagerTest, SecondsPlayedWhileTheAnswerWasAwaitedAreNotAway) {
    struct Case {
        const char* what;
        bool atStart;  // the start's request (a stored time) or a resume's
    };
    for (const Case c : {Case{"start after an hour closed", true}, Case{"resume after an hour away", false}}) {
        SCOPED_TRACE(c.what);
        prefs.DeleteAll();
        std::unique_ptr<OfflineManager> offline;
        if (c.atStart) {
            StoreLastOnline(NetNow() - 3600);
            offline = Make();
            // The body is fixed when the request goes out but delivered ten seconds later, so it
            // is written ten seconds ahead to be right on arrival. The plain difference is then
            // 3610, and the ten seconds spent waiting have to be taken off.
            Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow() + 10)).AfterSeconds(10); };
            offline->Init(1000);
        } else {
            // The case before left its ten-second answer in Next. The first measurement here must
            // come at once, or the two frames below would not be enough for a delta.
            Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow())); };
            offline = Make();
            offline->Init(1000);
            host.StepFrames(2);
            offline->OnGamePause();
            Away(3600);
            Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow() + 10)).AfterSeconds(10); };
            offline->OnGameResume();
        }
        host.StepFor(9.5);
        EXPECT_FALSE(offline->IsAnyOfflinePassedSecs()) << "the answer takes ten seconds";
        // 9.5 s plus 1 s passes the ten-second mark by half a second, enough for the answer to
        // land and be counted.
        host.StepFor(1);
        const std::vector<double> popped = PopAll(*offline);
        ASSERT_EQ(popped.size(), 1u);
        // The answer lands on the first frame after ten seconds: at most a frame is lost.
        EXPECT_NEAR(popped[0], 3600, 2 * FRAME) << "not 3610: those ten seconds were played";
    }
}

TEST_F(OfflineManagerTest, APauseBeforeTheResumesAnswerCountsEverySecondAwayOnce) {
    auto offline = Make();
    offline->Init(1000);
    host.StepFrames(2);
    offline->OnGamePause();
    Away(100);
    // The first return's answer takes five seconds of frames, and the game goes away again
    // for fifty seconds after two of them: the network answers with its time at arrival.
    Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow() + 5 + 50)).AfterSeconds(5); };
    offline->OnGameResume();
    host.StepFor(2);
    offline->OnGamePause();
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY), "True") << "stored with the old delta";
    Away(50);
    Next = [this] { return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow())); };
    offline->OnGameResume();
    // The first answer has used two of its five seconds of frames and needs three more. Four
    // seconds let both it and the second return's answer land.
    host.StepFor(4);
    const std::vector<double> popped = PopAll(*offline);
    ASSERT_EQ(popped.size(), 2u) << "each return queues its own amount";
    // 100 s and 50 s away, without the two seconds played in between. Only the sum is fixed here:
    // how it splits between the two returns is left open, provided that both parts are positive.
    EXPECT_NEAR(popped[0] + popped[1], 150, 2 * FRAME);
    for (const double secs : popped) EXPECT_GT(secs, 0);
}

TEST_F(OfflineManagerTest, FailedRequestsAreRetriedAtThePeriodForEverAndMeasureNothing) {
    struct Case {
        int initArgument;
        double period;
    };
    for (const Case c : {Case{-1, 1.0}, Case{250, 0.25}}) {
        SCOPED_TRACE(c.initArgument);
        prefs.DeleteAll();
        log.Clear();
        sendTimes.clear();
        // With a stored time present, a successful answer would queue about 600 s. An empty queue
        // therefore shows that a refusal measures nothing, not merely that this is a first run.
        StoreLastOnline(NetNow() - 600);
        Next = [] { return FakeHttpAnswer::Refused(); };
        auto offline = Make();
        offline->Init(c.initArgument);
        // Twenty periods hold fewer than twenty sends because each gap may be up to three frames
        // longer. At 250 ms the gap can reach 0.3 s, and 5.01 / 0.3 still gives at least 16 sends,
        // above the 15 asked for.
        host.StepFor(20 * c.period + 0.01);
        ASSERT_GE(sendTimes.size(), 15u);
        for (std::size_t i = 1; i < sendTimes.size(); ++i) {
            // The period, plus the frame the refusal takes and the frame the wait starts on.
            const double gap = sendTimes[i] - sendTimes[i - 1];
            EXPECT_GE(gap, c.period - 1e-9);
            EXPECT_LE(gap, c.period + 3 * FRAME);
        }
        const std::string wait = "wait for " + std::to_string(static_cast<int>(c.period * 1000)) + " millisecs";
        // The last request may still be awaiting its refusal when the time is up, so its wait line
        // need not be there yet.
        EXPECT_GE(log.Count(ELogLevel::Verbose, wait), static_cast<int>(sendTimes.size()) - 1);
        EXPECT_FALSE(offline->IsAnyOfflinePassedSecs());
        EXPECT_FALSE(Measured(*offline));
        offline->OnGamePause();
        EXPECT_TRUE(log.Has(ELogLevel::Verbose, "_isLocalToNetDeltaSet was not set"));
    }
}

TEST_F(OfflineManagerTest, NetworkAnswersThatAreNotAPositiveTimeAreRefusedAndAskedAgain) {
    struct Case {
        const char* body;
        std::optional<double> seconds;
    };
    // Surrounding white space, a leading plus, an exponent and a bare leading or trailing point
    // are accepted. Group separators, hexadecimal, brackets and currency signs are refused, as is
    // anything not finite or not above zero: "1e999" overflows a double, and "-0" is not positive.
    const Case cases[] = {
        {"12.5\n", 12.5},
        {"1.5E3", 1500},
        {" +1735689600.25\t", 1735689600.25},
        {"1735689600", 1735689600},
        {".5", 0.5},
        {"5.", 5},
        {"1e-3", 0.001},
        {"1,000", std::nullopt},
        {"1 000", std::nullopt},
        {"0x10", std::nullopt},
        {"(5)", std::nullopt},
        {"$5", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"--5", std::nullopt},
        {"0", std::nullopt},
        {"-0", std::nullopt},
        {"-1735689600", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"-Infinity", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(OfflineManager::ParseNetTime(c.body), c.seconds);
    }

    // Through the module: each refusal is an error line and a retry; the first good one counts.
    std::vector<std::string> answers{"NaN", "Infinity", "-1735689600", "0", "1,000", "not a time"};
    std::size_t next = 0;
    Next = [&]() {
        if (next < answers.size()) return FakeHttpAnswer::Respond(200, answers[next++]);
        return FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow()));
    };
    auto offline = Make();
    offline->Init(100);
    // Six bad answers at up to 0.1 s plus three frames each take at most 0.9 s. The extra 0.2 s
    // leaves room for the good one.
    host.StepFor(answers.size() * (0.1 + 3 * FRAME) + 0.2);
    for (const std::string& bad : answers) {
        EXPECT_EQ(log.Count(ELogLevel::Error, "Parse secs fail from response message: " + bad), 1) << bad;
    }
    // One request for each bad answer and one for the good one, so the loop stops once it has a
    // time.
    EXPECT_EQ(fake->Requests().size(), answers.size() + 1);
    double net = 0;
    ASSERT_TRUE(offline->TryGetNetTime(net));
    EXPECT_NEAR(net, NetNow(), 2 * FRAME);
}

TEST_F(OfflineManagerTest, AnErrorStatusIsRetriedEvenWithATimeInItsBody) {
    std::size_t calls = 0;
    Next = [&]() {
        ++calls;
        // The body is a valid number far ahead of the true time. Had it been taken despite the
        // status, the closing comparison would be off by about 99999 s.
        return calls == 1 ? FakeHttpAnswer::Respond(503, Numbers::ToString(NetNow() + 99999))
                          : FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow()));
    };
    auto offline = Make();
    offline->Init(100);
    host.StepFor(0.5);
    EXPECT_EQ(calls, 2u);
    double net = 0;
    ASSERT_TRUE(offline->TryGetNetTime(net));
    EXPECT_NEAR(net, NetNow(), 2 * FRAME);
}

TEST_F(OfflineManagerTest, StoredTimeRoundTripsUnderACommaDecimalLocale) {
    // Copied into a string at once, because the next setlocale() call may overwrite the buffer
    // this one returns. When the locale is missing the call changes nothing, so the skip has
    // nothing to restore.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing; run scripts/deps.sh";
    auto offline = Make();
    // The first fraction is exact in binary and the other two are not. They come back equal only
    // if enough digits are written, which is why the check below is exact equality and not a
    // tolerance.
    for (const double value : {1735689600.125, 1735689600.1, 1.0e9 + 1.0 / 3.0}) {
        offline->SetLastOnlineNetTime(value);
        const std::string text = prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(offline->LastOnlineNetTime(), value);
    }
    offline->Init(1000);
    host.StepFrames(2);
    offline->OnGamePause();
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY).find(','), std::string::npos);
    // The helper pauses a second time straight after the pause above. No time passes between the
    // two, so the absence still counts from the same moment and comes to 60 s.
    const std::vector<double> popped = ReturnAfter(*offline, 60);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_NEAR(popped[0], 60, 1e-3);
    // The locale belongs to the whole process, so leaving it changed would reach the tests that
    // run after this one.
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(OfflineManagerTest, UnreadableStoredValuesCountNothing) {
    struct Case {
        const char* what;
        // An empty flag or time means that its key is not written at all. An empty error means
        // that no particular error line is looked for, not that there must be none.
        std::optional<std::string> flag;
        std::optional<std::string> time;
        bool flagReads;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"no flag", std::nullopt, "1700000000", false, std::nullopt},
        {"the flag in other case", "true", "1700000000", true, std::nullopt},
        {"a flag that is not a boolean", "yes", "1700000000", false,
         "Saved last online time flag is not a boolean: yes"},
        {"a flag without a time", "True", std::nullopt, true, "There is no saved last online time"},
        {"a time that is no number", "True", "1,7e9", true, "Saved last online time is not a number: 1,7e9"},
        {"a time that is no time", "True", "-5", true, "Saved last online time is not a time, nothing is counted from it: -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.DeleteAll();
        // Cleared before the manager is made, so the expected error is found whether it is logged
        // on construction, by the flag query or during Init().
        log.Clear();
        if (c.flag) prefs.SetString(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY, *c.flag);
        if (c.time) prefs.SetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY, *c.time);
        auto offline = Make();
        EXPECT_EQ(offline->IsLastOnlineNetTimeSet(), c.flagReads);
        offline->Init(1000);
        host.StepFrames(3);
        if (c.error) {
            EXPECT_GE(log.Count(ELogLevel::Error, *c.error), 1);
        }
        // A usable stored time counts from it; anything else measures the delta only.
        const bool counts = c.flagReads && c.time && *c.time == "1700000000";
        EXPECT_EQ(offline->IsAnyOfflinePassedSecs(), counts);
        EXPECT_TRUE(Measured(*offline));
    }
}

TEST_F(OfflineManagerTest, TheDeviceClockStandsInOnlyBehindTheDebugSetting) {
    auto offline = Make(/*useDeviceClock=*/true);
    offline->Init(1000);
    host.StepFrames(2);
    double net = 0;
    ASSERT_TRUE(offline->TryGetNetTime(net));
    // Equal to the device clock within a microsecond, where the network's clock would read more
    // than 1234 s ahead.
    EXPECT_NEAR(net, OfflineManager::GetLocalTime(), 1e-6);
    const std::vector<double> popped = ReturnAfter(*offline, 300);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_NEAR(popped[0], 300, 1e-3);
    EXPECT_TRUE(fake->Requests().empty()) << "no request at all";

    EXPECT_FALSE(OfflineManagerSettings{}.useDeviceClock) << "never by default";
}

TEST_F(OfflineManagerTest, RequestsUnderWayEndQuietlyWhenTheManagerGoes) {
    // The two cases destroy the manager in different waits: the first while an answer is still on
    // its way, the second inside the retry loop.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        // The loop variable is captured by value because Next is a fixture member and outlives the
        // iteration.
        Next = [&, answered] {
            return answered ? FakeHttpAnswer::Respond(200, Numbers::ToString(NetNow())).AfterSeconds(1)
                            : FakeHttpAnswer::Refused();
        };
        StoreLastOnline(NetNow() - 60);
        auto offline = Make();
        offline->Init(100);
        host.StepFor(0.3);
        offline.reset();
        // Two seconds pass both the one-second answer, which now arrives for a manager that is
        // gone, and many 100 ms retry periods.
        host.StepFor(2);
        EXPECT_EQ(fake->PendingCount(), 0u);
    }
    // The HTTP client's time-out timers run out after their 30 s; a retry loop never would.
    host.StepFor(31);
    EXPECT_EQ(host.WaiterCount(), 0u) << "no retry loop left behind";
}

}  // namespace
}  // namespace tapcast::modules
