/*
 * Drives the notification manager over its two agents. The Android agent writes to a local
 * notification device backed by a file in a temporary folder, while the dummy agent only logs and
 * keeps its request status in preferences. Tests act through the manager and then read the result
 * from the device, the preferences or the collected log. Permission answers arrive in frame time,
 * so those tests must step the host before an answer can land. Device state that a manager should
 * find at its start is set before that manager is built.
 */
#include "modules/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modules/notifications/NotificationAgentAndroid.h"
#include "modules/notifications/NotificationAgentDummy.h"
#include "platform/frame/FrameHost.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/CivilTime.h"
#include "tests/framework/LoggerTestSupport.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::modules {
namespace {

using platform::LocalNotifications;
using platform::LocalTime;
using Status = platform::NotificationPermissionStatus;

// Gives a local time in March 2025. Seconds are left at their default, which the dummy agent's
// expected "20:05:00" relies on.
LocalTime At(int day, int hour, int minute) {
    platform::CivilTime c;
    c.year = 2025;
    c.month = 3;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    return platform::LocalFromCivil(c);
}

// Members are built in this order and destroyed in reverse: the device takes its path from dir, so
// dir must come first and outlive it.
class NotificationManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<NotificationManager> MakeManager() {
        return std::make_unique<NotificationManager>(std::make_unique<NotificationAgentAndroid>(device));
    }
    // The unchecked cast holds only for managers from MakeManager(). With a manager over the dummy
    // agent it would be undefined behaviour.
    NotificationAgentAndroid& Agent(NotificationManager& manager) {
        return static_cast<NotificationAgentAndroid&>(manager.Agent());
    }

    tapcast::testing::TempDir dir;
    platform::FrameHost host;
    LocalNotifications device{dir / "notifications.json"};
};

TEST_F(NotificationManagerTest, StartingRegistersTheChannelAndCancelsWhatAnEarlierRunLeft) {
    {
        // A second device object on the same path plays the earlier run. It is gone before the
        // manager starts, so the file is all that links the two.
        LocalNotifications earlier(dir / "notifications.json");
        earlier.Initialize();
        earlier.RegisterChannel(NotificationAgentAndroid::Channel());
        earlier.SendNotification({.Text = "left over", .FireTime = At(11, 9, 0)}, "common");
    }
    const auto manager = MakeManager();

    EXPECT_TRUE(device.IsInitialized());
    EXPECT_TRUE(device.Notifications().empty());
    // Exactly one cancel shows that the start itself clears the list, and does so once.
    EXPECT_EQ(device.CancelAllCount(), 1);
    platform::NotificationChannel expected;
    expected.Id = "common";
    expected.Name = "Tobrin's messages";
    expected.Description = "Stay in touch with Tobrin!";
    expected.Importance = platform::NotificationImportance::Default;
    expected.CanBypassDnd = false;
    expected.CanShowBadge = false;
    expected.EnableLights = true;
    expected.EnableVibration = true;
    expected.Visibility = platform::LockScreenVisibility::Private;
    ASSERT_EQ(device.Channels().size(), 1u);
    EXPECT_EQ(device.Channels()[0], expected);
}

TEST_F(NotificationManagerTest, ScheduleSendsEachNotificationInOrderWithTheGamesLook) {
    const auto manager = MakeManager();
    const std::vector<Notification> list = {
        {"ad_refreshed", 5, "Your rewards are back!", At(10, 20, 10)},
        {"offline_income_4", 3, "Come back for 1.5K", At(1, 9, 0)},  // already past: handed over unchanged
    };
    manager->Schedule(list);

    const auto& sent = device.Notifications();
    ASSERT_EQ(sent.size(), 2u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const platform::PlatformNotification& n = sent[i].Notification;
        EXPECT_EQ(sent[i].ChannelId, "common");
        // The id travels as intent data, and the loop index ties each sent entry to its source, so
        // a change of order fails here.
        EXPECT_EQ(n.IntentData, list[i].Id());
        EXPECT_EQ(n.Text, list[i].Text());
        EXPECT_EQ(n.FireTime, list[i].ScheduleTime());
        EXPECT_EQ(n.Title, "");
        EXPECT_EQ(n.SmallIcon, "game_small");
        EXPECT_EQ(n.LargeIcon, "game_large");
        EXPECT_EQ(n.Style, platform::NotificationStyle::BigText);
        EXPECT_TRUE(n.ShouldAutoCancel);
        EXPECT_EQ(n.Color, (platform::NotificationColor{0.65f, 0.65f, 0.65f, 1.0f}));
        EXPECT_FALSE(n.RepeatInterval);
        EXPECT_EQ(n.Group, "");
        EXPECT_EQ(n.Number, -1);
        EXPECT_FALSE(n.ShowTimestamp);
    }

    manager->CancelAll();
    EXPECT_TRUE(device.Notifications().empty());
}

TEST_F(NotificationManagerTest, TheOpeningNotificationIsReportedForTheWholeRunAndNothingWithoutIt) {
    const auto fromLauncher = MakeManager();
    EXPECT_EQ(fromLauncher->GetLastPressedNotifId(), std::nullopt);

    // Set before the second manager is built, as a tap would precede the launch. Asking twice
    // below shows that reading the id does not use it up.
    device.SetOpenedByNotification("area_relocate_3");
    const auto fromTap = MakeManager();
    EXPECT_EQ(fromTap->GetLastPressedNotifId(), "area_relocate_3");
    EXPECT_EQ(fromTap->GetLastPressedNotifId(), "area_relocate_3");
}

TEST_F(NotificationManagerTest, TwoRequestsInOneFrameAskThePlayerOnceAndTheRoutineEndsWithTheAnswer) {
    const auto manager = MakeManager();
    // The answer is scripted to come after 3 frames, so the 4 frames stepped further down go one
    // past it.
    device.SetPermissionAnswer(Status::Denied, 3);
    EXPECT_FALSE(manager->IsPermissionRequestDone());

    manager->RequestPermission();
    manager->RequestPermission();
    EXPECT_EQ(device.PermissionRequestCount(), 1);
    EXPECT_TRUE(Agent(*manager).IsRequesting());
    EXPECT_TRUE(manager->IsPermissionRequestDone());  // pending counts as done

    host.StepFrames(4);
    EXPECT_FALSE(Agent(*manager).IsRequesting());
    EXPECT_EQ(device.PermissionStatus(), Status::Denied);
    // Once answered, even with a denial, the agent is free again and a new request reaches the
    // device, which makes the count 2.
    manager->RequestPermission();
    EXPECT_EQ(device.PermissionRequestCount(), 2);
}

TEST_F(NotificationManagerTest, ARequestNeverAnsweredKeepsLaterOnesIgnoredAndEndsQuietlyWithTheAgent) {
    auto manager = MakeManager();
    // A delay of -1 means the answer never comes, so the routine is still waiting after 30 frames.
    device.SetPermissionAnswer(Status::Allowed, -1);
    manager->RequestPermission();
    host.StepFrames(30);
    manager->RequestPermission();
    EXPECT_EQ(device.PermissionRequestCount(), 1);
    EXPECT_TRUE(Agent(*manager).IsRequesting());

    manager.reset();  // the waiting routine must not touch the agent after this
    // The frames give the waiting routine its chance to wake, notice that the agent is gone and
    // end. Only then can the waiter count drop to zero.
    host.StepFrames(3);
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST_F(NotificationManagerTest, APlatformThatAllowsWithoutAskingCountsAsDone) {
    // No request is made in this test: the status alone, set before the manager exists, has to be
    // enough.
    device.SetPermissionStatus(Status::Allowed);
    const auto manager = MakeManager();
    EXPECT_TRUE(manager->IsPermissionRequestDone());
}

class NotificationAgentDummyTest : public plix::testing::LoggerTest {};

TEST_F(NotificationAgentDummyTest, LogsWhatItWouldDoAndKeepsTheRequestInPreferences) {
    plix::PlixLogger::Init(Config());
    // Collecting starts before the manager is built, and the exact list at the end has no line for
    // construction, so a new log line there would fail the test.
    Collect();
    platform::Preferences prefs(dir / "prefs.json");
    NotificationManager manager(std::make_unique<NotificationAgentDummy>(prefs));

    manager.Schedule(std::vector<Notification>{{"static_1", 2, "Miss you", At(10, 20, 5)}});
    EXPECT_FALSE(manager.IsPermissionRequestDone());
    manager.RequestPermission();
    EXPECT_TRUE(manager.IsPermissionRequestDone());
    // The request is stored as 1, and the same number appears in the log line of the second check.
    EXPECT_EQ(prefs.GetInt(NotificationAgentDummy::REQUEST_STATUS_PREFS_KEY), 1);
    EXPECT_EQ(manager.GetLastPressedNotifId(), std::nullopt);

    // Each IsPermissionRequestDone() call adds a line with the stored status, 0 before the request
    // and 1 after it, so an extra call in the test changes this list. Reading the last pressed id
    // adds none.
    const std::vector<std::string> expected = {
        "DM_LOG:: Notifications|notif \"static_1\" scheduled,\ntext: Miss you\nfire at 03/10/2025 20:05:00",
        "DM_LOG:: Notifications|notif permission is checked: 0",
        "DM_LOG:: Notifications|notif permission is requested",
        "DM_LOG:: Notifications|notif permission is checked: 1",
    };
    EXPECT_EQ(*collected, expected);
}

}  // namespace
}  // namespace tapcast::modules
