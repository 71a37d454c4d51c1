/*
 * Checks a local notification service that keeps its channels, scheduled notifications and
 * permission status in a JSON file. A test usually builds the service on a path in a temporary
 * folder, calls Initialize, registers a channel and then sends to it; sending before the first two
 * steps is refused. A second object on the same path stands for the next launch and shows what was
 * kept. Permission requests are answered by a scripted reply that counts the frames stepped on a
 * FrameHost, so no real time passes.
 */
#include "platform/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/console/Console.h"
#include "platform/files/Files.h"
#include "platform/frame/FrameHost.h"
#include "platform/time/CivilTime.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

using tapcast::testing::TempDir;
using Status = NotificationPermissionStatus;

LocalTime At(int year, int month, int day, int hour, int minute, int second = 0, int millis = 0) {
    CivilTime c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    // Milliseconds become nanoseconds: 250 gives 250'000'000, which the saved file shows as
    // ".250".
    c.nanosecond = millis * 1'000'000LL;
    return LocalFromCivil(c);
}

NotificationChannel Channel(std::string id) {
    NotificationChannel channel;
    channel.Id = std::move(id);
    channel.Name = "Messages";
    channel.Description = "All of them";
    channel.EnableLights = true;
    channel.Visibility = LockScreenVisibility::Private;
    return channel;
}

PlatformNotification Note(std::string data, LocalTime fireTime) {
    PlatformNotification n;
    // Must come before data is moved into IntentData below, or the text would be built from a
    // moved-from string.
    n.Text = "text of " + data;
    n.SmallIcon = "game_small";
    n.LargeIcon = "game_large";
    n.FireTime = fireTime;
    n.Style = NotificationStyle::BigText;
    n.ShouldAutoCancel = true;
    n.IntentData = std::move(data);
    n.Color = NotificationColor{0.65f, 0.65f, 0.65f, 1.0f};
    return n;
}

class NotificationLocalServiceTest : public ::testing::Test {
protected:
    // The device folder does not exist at first. The service has to create it when it saves, and a
    // test that writes the file beforehand must create the folder itself.
    std::filesystem::path File() const { return dir / "device" / "notifications.json"; }

    TempDir dir;
};

TEST_F(NotificationLocalServiceTest, ChannelsNotificationsAndPermissionSurviveTheNextLaunchInAReadableFile) {
    // Declared outside the block so that it outlives the first service object and can be compared
    // with what the second one loads.
    std::vector<ScheduledNotification> sent;
    {
        LocalNotifications device(File());
        device.Initialize();
        device.RegisterChannel(Channel("common"));
        NotificationChannel changed = Channel("common");
        changed.Name = "Renamed";
        device.RegisterChannel(changed);  // the same id updates the channel
        EXPECT_EQ(device.SendNotification(Note("a", At(2025, 3, 10, 20, 10, 0, 250)), "common"), 1);
        // The quotes and the letters outside ASCII must come through the JSON escaping and back
        // unchanged.
        PlatformNotification repeated = Note("b \"quoted\" ünï", At(2025, 3, 11, 9, 0));
        repeated.RepeatInterval = std::chrono::hours(24);
        repeated.Number = 3;
        EXPECT_EQ(device.SendNotification(repeated, "common"), 2);
        device.SetPermissionStatus(Status::Denied);
        sent = device.Notifications();
        ASSERT_EQ(device.Channels().size(), 1u);
        EXPECT_EQ(device.Channels()[0].Name, "Renamed");
    }

    const auto text = ReadAllText(File());
    ASSERT_TRUE(text);
    const auto json = nlohmann::json::parse(*text);
    // The time is written as local time with milliseconds and without a zone.
    EXPECT_EQ(json["notifications"][0]["fireTime"], "2025-03-10T20:10:00.250");
    // Compares the written text, not the value: 0.65f widened to double would appear as
    // 0.6499999761581421.
    EXPECT_EQ(json["notifications"][0]["color"][0].dump(), "0.65");
    EXPECT_EQ(json["permission"], "Denied");

    LocalNotifications next(File());
    next.Initialize();
    EXPECT_EQ(next.Notifications(), sent);
    EXPECT_EQ(next.GetChannel("common")->Name, "Renamed");
    EXPECT_EQ(next.PermissionStatus(), Status::Denied);
    // Ids go on from where the last launch stopped.
    EXPECT_EQ(next.SendNotification(Note("c", At(2025, 3, 12, 9, 0)), "common"), 3);
}

TEST_F(NotificationLocalServiceTest, RefusesWhatThePlatformWouldNotScheduleWithAnError) {
    // Created before the calls that fail, so that it is there to record their errors.
    ConsoleRecorder console;
    LocalNotifications device(File());
    EXPECT_EQ(device.SendNotification(Note("early", At(2025, 3, 10, 21, 0)), "common"), -1);  // not initialised
    device.Initialize();
    device.RegisterChannel(Channel("common"));
    EXPECT_EQ(device.SendNotification(Note("other", At(2025, 3, 10, 21, 0)), "promo"), -1);
    // A default LocalTime counts as no fire time at all and is refused, unlike a real date in the
    // past further down.
    EXPECT_EQ(device.SendNotification(Note("unset", LocalTime{}), "common"), -1);
    EXPECT_TRUE(device.Notifications().empty());
    // One error for each refusal: not initialised, unknown channel, no fire time.
    EXPECT_EQ(console.Texts(ConsoleKind::Error).size(), 3u);

    // A time already past is the platform's to show at once, not an error.
    EXPECT_EQ(device.SendNotification(Note("past", At(2001, 1, 1, 0, 0)), "common"), 1);
}

TEST_F(NotificationLocalServiceTest, CancelAllRemovesScheduledAndShownAlike) {
    LocalNotifications device(File());
    device.Initialize();
    device.RegisterChannel(Channel("common"));
    device.SendNotification(Note("shown", At(2025, 3, 10, 9, 0)), "common");
    device.SendNotification(Note("later", At(2025, 3, 11, 9, 0)), "common");

    // Shown works from the moment passed in. Noon on 10 March is after the first fire time and
    // before the second, so exactly one notification counts as shown.
    const auto shown = device.Shown(At(2025, 3, 10, 12, 0));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Notification.IntentData, "shown");

    device.CancelAllNotifications();
    EXPECT_TRUE(device.Notifications().empty());
    EXPECT_EQ(device.CancelAllCount(), 1);
    EXPECT_TRUE(LocalNotifications(File()).Notifications().empty());
}

TEST_F(NotificationLocalServiceTest, TheLaunchFlagHoldsForThatLaunchOnly) {
    {
        LocalNotifications device(File());
        device.Initialize();
        EXPECT_FALSE(device.GetLastNotificationIntent());
        // Set before the channel is registered, so the file is written while the flag is held. If
        // the flag were saved with the rest, the next launch below would see it.
        device.SetOpenedByNotification("offline_income_2");
        EXPECT_EQ(device.GetLastNotificationIntent(), "offline_income_2");
        device.RegisterChannel(Channel("common"));  // writes the file
    }
    LocalNotifications next(File());
    next.Initialize();
    EXPECT_FALSE(next.GetLastNotificationIntent());
}

TEST_F(NotificationLocalServiceTest, APermissionRequestIsAnsweredByTheScriptAfterItsFrames) {
    FrameHost host;
    LocalNotifications device(File());
    EXPECT_EQ(device.PermissionStatus(), Status::NotRequested);

    // The answer is due after three frames, so the request is still pending after StepFrames(2)
    // and turns to Denied on the next Step.
    device.SetPermissionAnswer(Status::Denied, 3);
    const NotificationPermissionRequest request = device.RequestPermission();
    EXPECT_EQ(request.Status(), Status::RequestPending);
    host.StepFrames(2);
    EXPECT_EQ(request.Status(), Status::RequestPending);
    host.Step();
    EXPECT_EQ(request.Status(), Status::Denied);

    // Denied may be asked again; allowed is final and answers at once.
    device.SetPermissionAnswer(Status::Allowed, 0);
    EXPECT_EQ(device.RequestPermission().Status(), Status::Allowed);
    // This scripted Denied is not used, because the status is already Allowed and no frame needs
    // to pass.
    device.SetPermissionAnswer(Status::Denied, 5);
    EXPECT_EQ(device.RequestPermission().Status(), Status::Allowed);
    // Counts each call to RequestPermission, including the last one, which was answered at once.
    EXPECT_EQ(device.PermissionRequestCount(), 3);
}

TEST_F(NotificationLocalServiceTest, ARequestNeverAnsweredStaysPendingAndIsAskedAgainAfterARestart) {
    FrameHost host;
    {
        LocalNotifications device(File());
        // A negative frame count means that no answer comes, however many frames are stepped.
        device.SetPermissionAnswer(Status::Allowed, -1);
        const NotificationPermissionRequest request = device.RequestPermission();
        host.StepFrames(100);
        EXPECT_EQ(request.Status(), Status::RequestPending);
    }
    // The pending state is not carried over to a new object, which would otherwise wait for an
    // answer to a request that no longer exists.
    EXPECT_EQ(LocalNotifications(File()).PermissionStatus(), Status::NotRequested);
}

TEST_F(NotificationLocalServiceTest, AnUnreadableFileIsMovedAsideAndTheServiceStartsEmpty) {
    CreateDirectories(File().parent_path());
    // The text is valid JSON, but the channel id is a number instead of a string, so a wrong type
    // alone makes the whole file count as unreadable.
    ASSERT_TRUE(tapcast::testing::WritePlain(File(), std::string_view(R"({"channels": [{"id": 3}]})")));
    ConsoleRecorder console;
    LocalNotifications device(File());
    device.Initialize();
    EXPECT_TRUE(device.Channels().empty());
    ASSERT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
    bool movedAside = false;
    // Matches just the start of the new name, so the test does not depend on what follows
    // "corrupt-".
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
        movedAside |= entry.path().filename().string().starts_with("notifications.json.corrupt-");
    EXPECT_TRUE(movedAside);
}

}  // namespace
}  // namespace tapcast::platform
