// The notification service and manager over the device's service as the pause and resume
// handlers use them, the records read back from the save through the game's saver; and the
// game's own pause and quit over its scene and shipped configs, whose save holds the
// notifications they scheduled.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/saves/PlixSaver.h"
#include "game/root/notifications/ConfigNotificationStatic.h"
#include "game/shell/saves/SavesSetup.h"
#include "modules/notifications/NotificationAgentAndroid.h"
#include "modules/notifications/NotificationManager.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/platform/FilesTestSupport.h"
#include "platform/prefs/Preferences.h"
#include "tests/root/NotificationTestSupport.h"
#include "tests/root/StartupTestSupport.h"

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
        // A later launch starts from what the last pause saved.
        if (std::unique_ptr<shell::ModelsContext> saved = LoadSave()) models = std::move(*saved);
        return Start(std::move(notifs));
    }
    // The pause handler's steps: the records go into the model, then the model into the save.
    void Pause(Launch& launch) {
        launch.manager->Schedule(services->Get<NotificationService>().PrepareNotifications());
        ASSERT_TRUE(saver->SaveMain(models));
    }
    std::unique_ptr<shell::ModelsContext> LoadSave() {
        std::unique_ptr<shell::ModelsContext> loaded;
        std::string log;
        saver->Load(loaded, log);
        return loaded;
    }
    // The records as the last save holds them.
    std::vector<shell::ModelLocalNotification> SavedRecords() {
        std::unique_ptr<shell::ModelsContext> saved = LoadSave();
        EXPECT_TRUE(saved && saved->Game) << "no save was written";
        return saved && saved->Game ? saved->Game->Notifications : std::vector<shell::ModelLocalNotification>{};
    }
    std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        for (const auto& record : SavedRecords()) ids.push_back(record.Id);
        return ids;
    }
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
    platform::Preferences prefs{dir / "prefs.json"};
    std::unique_ptr<plix::PlixSaver> saver = shell::SavesSetup::BuildSaver(dir.path().string(), prefs);
};

TEST_F(NotificationLifecycleTest, PauseThenQuitSchedulesEachNotificationOnce) {
    Launch launch(file);
    StartGame();
    Pause(launch);
    Pause(launch);  // quit runs the pause handler again
    EXPECT_EQ(DeviceIds(launch), (std::vector<std::string>{"static_1", "static_24"}));
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"static_1", "static_24"}));
}

TEST_F(NotificationLifecycleTest, ResumeCancelsAllAndTheNextPauseSchedulesAfresh) {
    Launch launch(file);
    StartGame();
    Pause(launch);
    EXPECT_EQ(SavedRecords().size(), 2u);
    Resume(launch);
    EXPECT_TRUE(launch.device.Notifications().empty());
    EXPECT_TRUE(models.Game->Notifications.empty());
    EXPECT_EQ(launch.device.CancelAllCount(), 2);  // at start and at the resume

    clock.Advance(std::chrono::minutes(30));
    Pause(launch);
    std::vector<std::pair<std::string, LocalTime>> sent;
    for (const auto& n : launch.device.Notifications()) sent.emplace_back(n.Notification.IntentData, n.Notification.FireTime);
    // From the new now: 21:30 is past the last hour and goes to the next morning.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, LocalTime>>{{"static_1", At(1, 9, 0)}, {"static_24", At(1, 20, 30)}}));
    std::vector<std::pair<std::string, LocalTime>> saved;
    for (const auto& record : SavedRecords()) saved.emplace_back(record.Id, LocalTime(record.ScheduleTime));
    EXPECT_EQ(saved, sent);
}

TEST_F(NotificationLifecycleTest, TheTappedNotificationIsReportedByTheLaunchItOpenedOnly) {
    {
        Launch first(file);
        StartGame();
        Pause(first);  // the app goes away with two notifications on the device
    }
    clock.Advance(std::chrono::hours(2));  // static_1 has fired; the player taps it

    models = {};  // the app went away: the next launch has only the save
    models.FixNulls();
    Launch opened(file, "static_1");
    NotificationService& service = StartGame();  // loaded from the save, which holds the records
    EXPECT_EQ(opened.manager->GetLastPressedNotifId(), "static_1");
    EXPECT_EQ(service.GetShownNotificationsId(), (std::vector<std::string>{"static_1"}));
    EXPECT_TRUE(opened.device.Notifications().empty());  // the start cancelled what was left

    Launch next(file);
    EXPECT_EQ(next.manager->GetLastPressedNotifId(), std::nullopt);
}

// The game's own pause handler over its scene: the save it writes, read back through the
// game's saver, holds a record for each notification the pause scheduled.
class GamePauseNotificationsTest : public ::testing::Test {
protected:
    static std::vector<std::string> DeviceIds(const StartupLaunch& launch) {
        std::vector<std::string> ids;
        for (const auto& n : launch.device.Notifications()) ids.push_back(n.Notification.IntentData);
        return ids;
    }
    static std::vector<std::string> SavedIds(const StartupLaunch& launch) {
        std::unique_ptr<shell::ModelsContext> saved;
        std::string log;
        EXPECT_EQ(launch.startup->Saver()->Load(saved, log), plix::ELoadResult::MainLoaded) << log;
        std::vector<std::string> ids;
        if (!saved || !saved->Game) return ids;
        for (const auto& record : saved->Game->Notifications) ids.push_back(record.Id);
        return ids;
    }
    tapcast::testing::TempDir dir;
};

TEST_F(GamePauseNotificationsTest, TheSaveOfAPauseOrAQuitHoldsTheNotificationsItScheduled) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        tapcast::testing::TempDir folder;
        StartupLaunch launch(folder.path());
        ASSERT_TRUE(launch.RunStartup());
        ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
        launch.host.StepFor(5);
        if (quit)
            launch.host.Quit();
        else
            launch.host.Pause(true);
        const std::vector<std::string> scheduled = DeviceIds(launch);
        EXPECT_GE(scheduled.size(), 2u) << "the shipped kinds propose notifications hours apart";
        EXPECT_EQ(SavedIds(launch), scheduled);
    }
}

TEST_F(GamePauseNotificationsTest, TheNextStartFindsTheRecordsOfTheQuitInItsModel) {
    std::vector<std::string> scheduled;
    {
        StartupLaunch first(dir.path());
        ASSERT_TRUE(first.RunStartup());
        first.host.Quit();
        scheduled = DeviceIds(first);
        ASSERT_FALSE(scheduled.empty());
    }
    StartupLaunch second(dir.path());
    ASSERT_TRUE(second.RunStartup());
    ASSERT_FALSE(second.startup->HasFailed()) << second.startup->Failure();
    std::vector<std::string> loaded;
    for (const auto& record : second.startup->Context().Models().Game->Notifications) loaded.push_back(record.Id);
    EXPECT_EQ(loaded, scheduled);
}

}  // namespace
}  // namespace tapcast::root::test
