// The start-up reports over the game's own scene and shipped data, launches over one folder
// following each other as runs of the app do: the first launch, a repeat start, an update of
// the app, a game restart, and a start from a tapped notification.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/settings/Services/SettingsService.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "tests/root/AnalyticsEventsSupport.h"
#include "tests/root/SettingsFlowTest.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

// One launch over `folder` (the app's version set first when given); the start-up events it
// sent, as "name {params}" for the version and state events.
std::vector<std::string> Launch(const std::filesystem::path& folder, const std::string& version = {},
                                const std::string& openedBy = {}) {
    StartupLaunch launch(folder);
    if (!version.empty()) launch.package.SetVersionName(version);
    if (!openedBy.empty()) launch.device.SetOpenedByNotification(openedBy);
    AnalyticsEventsReader events(launch.sdk.EventsFile());
    EXPECT_TRUE(launch.RunStartup());
    EXPECT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    launch.host.StepFrames(10);
    std::vector<std::string> sent;
    for (const SentEvent& e : events.Next())
        if (e.name == "game_first_launch" || e.name == "game_update" || e.name == "exit_state" || e.name == "local_notif_action")
            sent.push_back(e.name + " " + e.params);
    launch.host.Quit();
    return sent;
}

std::vector<std::string> Names(const std::vector<std::string>& sent) {
    std::vector<std::string> names;
    for (const std::string& s : sent) names.push_back(s.substr(0, s.find(' ')));
    return names;
}

TEST(AnalyticsLaunchesTest, FirstLaunchRepeatStartAndUpdateEachReportTheirOwnEvents) {
    tapcast::testing::TempDir dir;
    const std::vector<std::string> first = Launch(dir.path(), "1.0.0");
    ASSERT_EQ(Names(first), std::vector<std::string>{"game_first_launch"});
    EXPECT_EQ(first[0].rfind(R"(game_first_launch {"game_version":"1.0.0","ab_mode":")", 0), 0u) << first[0];

    EXPECT_EQ(Names(Launch(dir.path(), "1.0.0")), std::vector<std::string>{"exit_state"});

    const std::vector<std::string> updated = Launch(dir.path(), "1.1.0");
    ASSERT_EQ(Names(updated), (std::vector<std::string>{"game_update", "exit_state"}));
    EXPECT_EQ(updated[0].rfind(R"(game_update {"game_version":"1.1.0","prev_game_version":"1.0.0","ab_mode":")", 0), 0u)
        << updated[0];
    EXPECT_NE(updated[0].find("\"prev_ab_mode\":"), std::string::npos) << updated[0];
}

TEST(AnalyticsLaunchesTest, AStartFromATappedNotificationReportsItPressed) {
    tapcast::testing::TempDir dir;
    Launch(dir.path());
    const std::vector<std::string> sent = Launch(dir.path(), {}, "notif_offline");
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"(local_notif_action {"notif":"notif_offline","action":"pressed"})"),
              sent.end());
}

// A switch tapped on the settings screen reports its new state; a game restart then sends
// neither a version event nor the state at start.
TEST(AnalyticsLaunchesTest, ASettingsSwitchReportsItsNewValueAndARestartSendsNoStartReports) {
    tapcast::testing::TempDir dir;
    Launch(dir.path());
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    AnalyticsEventsReader events(run.launch.sdk.EventsFile());
    ASSERT_TRUE(run.OpenSettings());
    const bool before = run.Service<features::SettingsService>().IsVibroOn();
    run.Tap(run.Screen()._vibroButton.Require());
    run.launch.host.StepFrames(2);
    const std::string expected = std::string(R"({"action":"vibro","is_on":)") + (before ? "false" : "true") + "}";
    EXPECT_EQ(events.Next("settings_action"),
              (std::vector<SentEvent>{{"settings_action", expected, R"(["text","bool"])"}}));

    ASSERT_TRUE(run.Restart());
    run.launch.host.StepFrames(10);
    for (const SentEvent& e : events.Next())
        EXPECT_TRUE(e.name != "game_first_launch" && e.name != "game_update" && e.name != "exit_state") << e;
}

}  // namespace
}  // namespace tapcast::root::test
