/*
 * Checks the clocks and timers that the time service advances by two kinds of step: game time
 * moves them all, while offline time moves the real clocks and the timers made for it. The fixture
 * builds the shell services over test models, so a test can drive the service and also read or set
 * the clocks in the game model. Further tests cover the area reset, the count of days, precision
 * over long spans and the debug line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/logger/PlixLogger.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/time/TimeService.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::shell {
namespace {

class TimeServiceTest : public ::testing::Test {
protected:
    TimeServiceTest() {
        RegisterShellServices(registry);
        services = std::make_unique<ServicesContext>(registry, ServiceConstructionArgs{}, contexts.Configs(),
                                                     contexts.Models());
    }

    ModelGame& Game() { return *contexts.Models().Game; }
    TimeService& Time() { return services->Get<TimeService>(); }

    test::ServicesTestContexts contexts;
    ServicesRegistry registry;
    std::unique_ptr<ServicesContext> services;
};

TEST_F(TimeServiceTest, GameTimeMovesEverythingTimeAwayOnlyRealClocksAndOfflineTimers) {
    ITimer& withOffline = Time().CreateTimerWithOffline();
    ITimer& withoutOffline = Time().CreateTimerWithoutOffline();
    Time().AddGameDeltaSecs(2);
    Time().AddOfflineDeltaSecs(100);
    Time().AddGameDeltaSecs(0.5);

    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), 2.5);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), 2.5);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromGameStart(), 102.5);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 102.5);
    EXPECT_DOUBLE_EQ(withOffline.Secs(), 102.5);
    EXPECT_DOUBLE_EQ(withoutOffline.Secs(), 2.5);
    // The clocks live in the saved model.
    EXPECT_DOUBLE_EQ(Game().RealSecsFromGameStart, 102.5);
}

TEST_F(TimeServiceTest, ResetOfTheAreaLeavesTheGameClocks) {
    Time().AddGameDeltaSecs(4);
    Time().AddOfflineDeltaSecs(6);
    Time().ResetSecsFromAreaStart();
    EXPECT_DOUBLE_EQ(Time().GameSecsFromAreaStart(), 0);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromAreaStart(), 0);
    EXPECT_DOUBLE_EQ(Time().GameSecsFromGameStart(), 4);
    EXPECT_DOUBLE_EQ(Time().RealSecsFromGameStart(), 10);
}

TEST_F(TimeServiceTest, RealDaysAreWholeDays) {
    struct Case {
        double secs;
        int days;
    };
    for (const Case c : std::vector<Case>{{0, 0}, {86399.99, 0}, {86400, 1}, {172799.99, 1}, {172800, 2}}) {
        // Written straight into the model, where the service reads the clock. Part days are cut
        // off, so 86399.99 s is still day 0.
        Game().RealSecsFromGameStart = c.secs;
        EXPECT_EQ(Time().GetRealDaysFromGameStart(), c.days) << c.secs;
    }
}

TEST_F(TimeServiceTest, ClocksAndTimersKeepTakingFrameTimeAfterMonthsAway) {
    ITimer& withOffline = Time().CreateTimerWithOffline();
    // Set through the model, as offline time does not move the game clock.
    Game().GameSecsFromGameStart = 90.0 * 86400;
    Time().AddOfflineDeltaSecs(90.0 * 86400);
    const double before = Time().RealSecsFromGameStart();
    // 90 days are 7,776,000 s, where neighbouring floats lie 0.5 apart. Adding 1/60 to a float of
    // that size would change nothing, so the sums have to be kept in double.
    for (int frame = 0; frame < 60; ++frame) Time().AddGameDeltaSecs(1.0 / 60);
    EXPECT_NEAR(Time().RealSecsFromGameStart() - before, 1.0, 1e-6);
    EXPECT_NEAR(Time().GameSecsFromGameStart() - 90.0 * 86400, 1.0, 1e-6);
    EXPECT_NEAR(withOffline.Secs() - 90.0 * 86400, 1.0, 1e-6);
}

TEST_F(TimeServiceTest, TimersStayWhereTheyWereHandedOut) {
    ITimer& first = Time().CreateTimerWithoutOffline(1);
    std::vector<ITimer*> more;
    // If the timers were kept by value in a growing vector, 1000 more would move them and leave
    // first dangling.
    for (int i = 0; i < 1000; ++i) more.push_back(&Time().CreateTimerWithoutOffline());
    Time().AddGameDeltaSecs(1.5);
    EXPECT_DOUBLE_EQ(first.Secs(), 1.5);
    EXPECT_TRUE(first.TryPopTargetDelay());
    EXPECT_DOUBLE_EQ(more.back()->Secs(), 1.5);
}

TEST_F(TimeServiceTest, DebugLineAboutOnceARealSecondOfTheAreaAndAgainSoonAfterARelocation) {
    plix::PlixLogger::Init(plix::PlixLoggerConfig{});
    std::vector<std::string> lines;
    const auto subscription = plix::PlixLogger::EvLog.Subscribe([&](const plix::LogItem& item) {
        if (item.Tag == "DM_LOG:: Debug" && item.Type == plix::ELogType::Verbose) lines.push_back(item.Msg);
    });
    // A line needs more than one second since the last: the area clock gives one at 1.25 and the
    // next at 2.5, as 2.25 is exactly one second on and not enough. Steps of 0.25 add up exactly
    // in binary.
    for (int i = 0; i < 10; ++i) Time().AddGameDeltaSecs(0.25);
    Time().AddOfflineDeltaSecs(100);  // time away prints nothing itself
    // The next line comes when the area clock is at 1.25 again; a mark left at 2.5 would hold it
    // back until past 3.5. The real clock then shows 2.5 + 100 + 1.25 = 103.75.
    Time().ResetSecsFromAreaStart();
    for (int i = 0; i < 5; ++i) Time().AddGameDeltaSecs(0.25);
    // The handler refers to the local lines, so it must be removed before they go out of scope.
    plix::PlixLogger::EvLog.Unsubscribe(subscription);

    const std::vector<std::string> expected = {
        "TimeService:: GameSecs 1.25 | RealSecs 1.25 | GameSecsArea 1.25 | RealSecsArea 1.25",
        "TimeService:: GameSecs 2.5 | RealSecs 2.5 | GameSecsArea 2.5 | RealSecsArea 2.5",
        "TimeService:: GameSecs 3.75 | RealSecs 103.75 | GameSecsArea 1.25 | RealSecsArea 1.25",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(TimeServiceTest, NeedsAGameModel) {
    ModelsContext empty;
    ServicesRegistry registryOfTime;
    RegisterShellServices(registryOfTime);
    // The throw is expected while the services are built, not at the first use of a clock.
    EXPECT_THROW(ServicesContext(registryOfTime, {}, contexts.Configs(), empty), std::logic_error);
}

}  // namespace
}  // namespace tapcast::shell
