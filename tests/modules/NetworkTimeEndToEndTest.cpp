// The network-time module against the bundled time server, a real child process on a free
// loopback port, over the real HTTP transport and the real clocks.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/time/OfflineManager.h"
#include "platform/frame/FrameHost.h"
#include "platform/prefs/Preferences.h"
#include "platform/text/Numbers.h"
#include "tests/modules/CulturesAndOfflineLog.h"
#include "tests/modules/TimeServerProcess.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::FrameHost;
using testing::TimeServerProcess;

// Real time, so the device clock and the server's clock are the same machine clock.
platform::FrameHostSettings RealTime() {
    platform::FrameHostSettings settings;
    settings.mode = platform::FrameMode::RealTime;
    settings.targetFrameRate = 250;
    return settings;
}

class NetworkTimeEndToEndTest : public ::testing::Test {
protected:
    std::unique_ptr<OfflineManager> Make(const std::string& url) {
        OfflineManagerSettings settings;
        settings.url = url;
        return std::make_unique<OfflineManager>(settings, prefs);
    }
    // Steps real frames until `done` holds or `seconds` passed.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = host.UnscaledTime() + seconds;
        while (!done() && host.UnscaledTime() < end) host.Step();
        return done();
    }
    bool Measured(const OfflineManager& offline) const {
        double net = 0;
        return offline.TryGetNetTime(net);
    }
    std::vector<double> PopAll(OfflineManager& offline) {
        std::vector<double> popped;
        double secs = 0;
        while (offline.TryPopOfflinePassedSecs(secs)) popped.push_back(secs);
        return popped;
    }

    testing::TempDir dir;
    platform::Preferences prefs{dir / "prefs.json"};
    FrameHost host{RealTime()};
    testing::ModulesLogCapture log;
};

TEST_F(NetworkTimeEndToEndTest, TheServersClockMovedAheadWhilePausedIsQueuedOnce) {
    TimeServerProcess server({"--test-hooks"});
    ASSERT_TRUE(server.Running());

    auto offline = Make(server.Url());
    offline->Init(100);
    ASSERT_TRUE(StepUntil([&] { return Measured(*offline); }, 5)) << "the first start measures the delta";
    EXPECT_FALSE(offline->IsAnyOfflinePassedSecs());

    // Away: the game pauses, ninety minutes pass on the network's clock, the game comes back.
    offline->OnGamePause();
    host.Pause(true);
    ASSERT_TRUE(server.SetOffset(5400));
    host.Pause(false);
    offline->OnGameResume();
    ASSERT_TRUE(StepUntil([&] { return offline->IsAnyOfflinePassedSecs(); }, 5));
    StepUntil([] { return false; }, 0.3);  // nothing else arrives
    std::vector<double> popped = PopAll(*offline);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_NEAR(popped[0], 5400, 0.25);

    // Closed for ten more minutes; the next start counts from the stored moment.
    offline->OnGamePause();
    offline.reset();
    ASSERT_TRUE(server.SetOffset(5400 + 600));
    auto restarted = Make(server.Url());
    restarted->Init(100);
    ASSERT_TRUE(StepUntil([&] { return restarted->IsAnyOfflinePassedSecs(); }, 5));
    popped = PopAll(*restarted);
    ASSERT_EQ(popped.size(), 1u);
    EXPECT_NEAR(popped[0], 600, 0.25);
}

TEST_F(NetworkTimeEndToEndTest, AnUnreachableServerIsRetriedAtThePeriodAndNothingIsQueued) {
    const int port = TimeServerProcess::ClosedPort();
    ASSERT_GT(port, 0);
    prefs.SetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY, "1700000000");
    prefs.SetString(OfflineManager::PREFS_IS_LAST_ONLINE_TIME_SET_KEY, "True");

    auto offline = Make("http://127.0.0.1:" + std::to_string(port) + "/");
    offline->Init(100);
    StepUntil([] { return false; }, 0.65);
    // A refusal is quick: one attempt per 100 ms, give or take the frames around it.
    const int waits = log.Count(ELogLevel::Verbose, "wait for 100 millisecs");
    EXPECT_GE(waits, 3);
    EXPECT_LE(waits, 7);
    EXPECT_FALSE(offline->IsAnyOfflinePassedSecs());
    EXPECT_FALSE(Measured(*offline)) << "nothing measured, and never the device clock";
    offline->OnGamePause();
    EXPECT_EQ(prefs.GetString(OfflineManager::PREFS_LAST_ONLINE_TIME_KEY), "1700000000") << "the stored time stays";
}

}  // namespace
}  // namespace tapcast::modules
