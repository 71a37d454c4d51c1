// The notification service and manager over the device's service as the pause and resume
// handlers use them.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "game/root/notifications/ConfigNotificationStatic.h"
#include "modules/notifications/NotificationAgentAndroid.h"
#include "modules/notifications/NotificationManager.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/NotificationTestSupport.h"

namespace tapcast::root::test {
namespace {

class NotificationLifecycleTest : public NotificationServiceFixture {
protected:
    // One launch of the app: the device's service as the launch finds it, and the manager.
    struct Launch {
        explicit Launch(const std::filesystem::path& file, std::optional<std::string> openedBy = std::nullopt)
            : device(file) {
            if (openedBy) device.SetOpenedByNotification(*openedBy);
            manager = std::make_unique<modules::NotificationManager>(
                std::make_unique<modules::NotificationAgentAndroid>(device));
        }
        platform::LocalNotifications device;
        std::unique_ptr<modules::NotificationManager> manager;
    };

    NotificationService& StartGame() {
        auto notifs = Notifs();
        for (const int hours : {1, 24})
            notifs->Notifications.push_back(std::make_shared<features::ConfigNotificationStatic>(
                features::ConfigNotificationBase::Common{"static_" + std::to_string(hours), true, 3}, hours,
                LocalizedText{"TextTable", "static_text"}));
        services.reset();
        registry = {};
        return Start(std::move(notifs));
    }
    void Pause(Launch& launch) { launch.manager->Schedule(services->Get<NotificationService>().PrepareNotifications()); }
    void Resume(Launch& launch) {
        services->Get<NotificationService>().CancelAll();
        launch.manager->CancelAll();
    }
    std::vector<std::string> DeviceIds(const Launch& launch) const {
        std::vector<std::string> ids;
        for (const auto& n : launch.device.Notifications()) ids.push_back(n.Notification.IntentData);
        return ids;
    }

    tapcast::testing::TempDir dir;
    std::filesystem::path file = dir / "notifications.json";
};

TEST_F(NotificationLifecycleTest, PauseThenQuitSchedulesEachNotificationOnce) {
    Launch launch(file);
    StartGame();
    Pause(launch);
    Pause(launch);  // quit runs the pause handler again
    EXPECT_EQ(DeviceIds(launch), (std::vector<std::string>{"static_1", "static_24"}));
    EXPECT_EQ(SavedRecords().size(), 2u);
}

TEST_F(NotificationLifecycleTest, ResumeCancelsAllAndTheNextPauseSchedulesAfresh) {
    Launch launch(file);
    StartGame();
    Pause(launch);
    Resume(launch);
    EXPECT_TRUE(launch.device.Notifications().empty());
    EXPECT_TRUE(SavedRecords().empty());
    EXPECT_EQ(launch.device.CancelAllCount(), 2);  // at start and at the resume

    clock.Advance(std::chrono::minutes(30));
    Pause(launch);
    std::vector<std::pair<std::string, LocalTime>> sent;
    for (const auto& n : launch.device.Notifications()) sent.emplace_back(n.Notification.IntentData, n.Notification.FireTime);
    // From the new now: 21:30 is past the last hour and goes to the next morning.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, LocalTime>>{{"static_1", At(1, 9, 0)}, {"static_24", At(1, 20, 30)}}));
    EXPECT_EQ(SavedRecords().size(), 2u);
}

TEST_F(NotificationLifecycleTest, TheTappedNotificationIsReportedByTheLaunchItOpenedOnly) {
    {
        Launch first(file);
        StartGame();
        Pause(first);  // the app goes away with two notifications on the device
    }
    clock.Advance(std::chrono::hours(2));  // static_1 has fired; the player taps it

    Launch opened(file, "static_1");
    NotificationService& service = StartGame();  // the save still holds the records
    EXPECT_EQ(opened.manager->GetLastPressedNotifId(), "static_1");
    EXPECT_EQ(service.GetShownNotificationsId(), (std::vector<std::string>{"static_1"}));
    EXPECT_TRUE(opened.device.Notifications().empty());  // the start cancelled what was left

    Launch next(file);
    EXPECT_EQ(next.manager->GetLastPressedNotifId(), std::nullopt);
}

}  // namespace
}  // namespace tapcast::root::test
