// The running game's life: pause and quit saves, the next start from that save, restarts,
// and the pause handler's rules while the game is not fully initialised.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/fireboost/Services/FireboostService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/SystemsOrder.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/VibrationCmd.h"
#include "platform/scene/PointerEvents.h"
#include "ui/panels/UiTopPanel.h"
#include "ui/widgets/UiButton.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/RootTestSystems.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using shell::EGameLaunchType;
namespace fs = std::filesystem;

// Drives a launched game through pause, quit and restart in a temporary folder and checks what
// reaches the disk, the log, the device's notifications and the models. A test builds a
// StartupLaunch on dir, runs its startup, then acts through the host or the game context and reads
// the result back. Two launches on one folder stand for two runs of the game, with the save file
// as the link between them. A restart stays within one launch and reports its end through a
// callback, so tests step the host until that callback has set a flag.
class LifecycleTest : public ::testing::Test {
protected:
    fs::path MainSave() const { return dir.path() / "saves" / "save.kvd"; }
    fs::path BackupSave() const { return dir.path() / "saves" / "b_save.kvd"; }
    // A fixture member, so it outlives the launches declared in a test body, while each test gets
    // its own folder and finds no save left by another.
    tapcast::testing::TempDir dir;
};

// Throws on scheduling, as a broken device service would.
class ThrowingAgent final : public modules::INotificationAgent {
public:
    void Init() override {}
    // Throws where the other overrides succeed, so a launch with this agent still starts and the
    // failure appears when a pause schedules. The exception text is looked for in the log.
    void ScheduleNotif(std::string_view, std::string_view, platform::LocalTime) override {
        throw std::runtime_error("device refused");
    }
    void CancelAllNotifs() override {}
    std::optional<std::string> GetLastPressedNotifId() override { return std::nullopt; }
    bool IsPermissionRequestDone() override { return true; }
    void RequestPermission() override {}
};

TEST_F(LifecycleTest, APauseSavesAndTheNextStartLoadsThatSaveAsARepeat) {
    {
        // Kept in an inner block so that the first launch is destroyed before the second one opens
        // the same folder.
        StartupLaunch first(dir.path());
        ASSERT_TRUE(first.RunStartup());
        ASSERT_FALSE(first.startup->HasFailed()) << first.startup->Failure();
        // Startup by itself writes no save, so the file found after the pause must come from the
        // pause.
        EXPECT_FALSE(fs::exists(MainSave()));
        // Any value other than the 0 gold of a fresh game would do; reading 77 back shows that the
        // second launch loaded the save.
        first.startup->Context().Models().Game->Gold = 77;
        first.host.Pause(true);
        EXPECT_TRUE(fs::exists(MainSave()));
    }
    StartupLaunch second(dir.path());
    ASSERT_TRUE(second.RunStartup());
    ASSERT_FALSE(second.startup->HasFailed()) << second.startup->Failure();
    EXPECT_FALSE(second.startup->IsNewGame());
    EXPECT_EQ(second.startup->Context().GameLaunchType(), EGameLaunchType::Repeat);
    EXPECT_EQ(second.startup->Context().Models().Game->Gold, 77);
    EXPECT_TRUE(second.Logged("isNewGame = False"));
}

TEST_F(LifecycleTest, ARestartInitialisesAgainWithTheSameModuleManagers) {
    StartupLaunch launch(dir.path());
    ASSERT_TRUE(launch.RunStartup());
    GameStartup& s = *launch.startup;
    GameContext& context = s.Context();
    // Addresses are kept as void pointers so that unrelated types fit in one array. The second
    // array must list them in the same order, because the loop compares by index.
    const void* managers[] = {s.CulturesManager(), s.AdsManager(), s.PaymentsManager(), s.OfflineManager(),
                              s.NotificationManager(), s.AnalyticsManager(), &context.Models()};

    bool done = false;
    // GameRestart() returns a callable that takes the completion callback. The restart may need
    // several frames, so the host is stepped until the flag is set, with 600 as the limit.
    context.GameRestart()([&] { done = true; });
    ASSERT_TRUE(launch.host.StepUntil([&] { return done; }, 600));
    EXPECT_TRUE(s.IsInited());
    EXPECT_EQ(context.GameLaunchType(), EGameLaunchType::Restart);
    EXPECT_EQ(context.Plix().Groups().ActiveGroupId(), shell::ESystemsGroupId::Main);
    const void* after[] = {s.CulturesManager(), s.AdsManager(), s.PaymentsManager(), s.OfflineManager(),
                           s.NotificationManager(), s.AnalyticsManager(), &context.Models()};
    for (std::size_t i = 0; i < std::size(managers); ++i) EXPECT_EQ(after[i], managers[i]) << i;
    launch.host.StepFrames(3);  // the new systems context runs
}

TEST_F(LifecycleTest, AfterRestartsAPressPlaysOneSoundAndOneVibration) {
    StartupLaunch launch(dir.path());
    // Fetched once and pressed in every round, so the same widget goes through both restarts. A
    // handler left on it by an earlier game would add a second signal to a press.
    ui::UiButton& settings = launch.game->MainPanels().TopPanel.Require()._settingsButton.Require();
    settings._soundType = shell::ESoundType::ButtonTap;
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    // Round 0 presses with no restart behind it, rounds 1 and 2 after one and two restarts. A
    // subscription that survived a restart would already give a count of 2 in round 1.
    for (int restarts = 0; restarts <= 2; ++restarts) {
        SCOPED_TRACE(restarts);
        if (restarts > 0) {
            bool done = false;
            launch.startup->Context().GameRestart()([&] { done = true; });
            ASSERT_TRUE(launch.host.StepUntil([&] { return done; }, 600));
        }
        launch.host.StepFrames(2);
        plix::PlixSignalsContext& signals = launch.startup->Context().PlixSignals();
        // Both lists must be empty before the press, or the counts below could include signals
        // from the startup or restart.
        ASSERT_TRUE(signals.Get<shell::AudioPlayCmd>().IsEmpty());
        ASSERT_TRUE(signals.Get<shell::VibrationCmd>().IsEmpty());
        platform::scene::PointerEventData data;
        platform::scene::pointer_events::SendPointerDown(settings.Owner(), data);
        platform::scene::pointer_events::SendPointerUp(settings.Owner(), data);
        // Read without stepping a frame, so the signals have to come directly from the pointer
        // down and up calls.
        EXPECT_EQ(signals.Get<shell::AudioPlayCmd>().Count(), 1);
        EXPECT_EQ(signals.Get<shell::VibrationCmd>().Count(), 1);
    }
}

TEST_F(LifecycleTest, AFireboostGoingThroughARestartEndsToTheNormalIncomeColour) {
    StartupLaunch launch(dir.path());
    // This reference is used on both sides of the restart. If the freed game did not take back its
    // increment, the resumed fireboost would raise the counter to 2 instead of 1.
    ui::UiNumbColor& income = launch.game->MainPanels().TopPanel.Require().IncomeText.Color();
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    GameContext& context = launch.startup->Context();
    // Looks the service up on every call instead of holding a reference, since the calls fall on
    // both sides of a restart.
    const auto fireboost = [&] { return context.Services().Get<features::FireboostService>().State(); };
    auto& start = context.PlixSignals().Get<features::FireboostStartCmd>().Add();
    start.Mult = 2;
    start.Duration = 20;
    ASSERT_TRUE(launch.host.StepUntil([&] { return fireboost() == features::FireboostService::EState::Going; }, 600));
    // One more frame lets the income text follow the state that the service has just reached.
    launch.host.StepFrames(1);
    EXPECT_EQ(income.PermanentIncCounter(), 1);

    // The restart frees the game with the fireboost going; its seconds are saved and the new
    // game resumes it.
    bool done = false;
    context.GameRestart()([&] { done = true; });
    ASSERT_TRUE(launch.host.StepUntil([&] { return done; }, 600));
    ASSERT_TRUE(launch.host.StepUntil([&] { return fireboost() == features::FireboostService::EState::Going; }, 600));
    launch.host.StepFrames(1);
    EXPECT_EQ(income.PermanentIncCounter(), 1);
    EXPECT_EQ(income.Base().GetColor(), income.ColorInc());

    // The limit is 3600 here instead of 600, because the fireboost must run out its remaining time
    // and not merely begin.
    ASSERT_TRUE(launch.host.StepUntil([&] { return fireboost() == features::FireboostService::EState::Stop; }, 60 * 60));
    launch.host.StepFrames(1);
    EXPECT_EQ(income.PermanentIncCounter(), 0);
    EXPECT_EQ(income.Base().GetColor(), income.ColorNorm());
}

TEST_F(LifecycleTest, ARestartAskedForByASystemWaitsForTheEndOfItsFrame) {
    // A Main system no feature has registered yet stands in for the one that asks.
    std::string name;
    // The log and flags are declared before the launch because the callbacks hold them by
    // reference; locals are destroyed in reverse order, so they outlive the game that uses them.
    roottest::Log log;
    bool asked = false;
    bool done = false;
    StartupLaunch launch(dir.path(), [&](GameStartup& s) {
        const std::vector<std::string_view> missing = s.SystemsRegistry().MissingNames(kMainSystemsOrder);
        if (missing.empty()) return;
        name = std::string(missing.front());
        roottest::RegisterRecording(s.SystemsRegistry(), {name}, log, [&](roottest::RecordingSystem& system) {
            // The callback comes with every run of the system, also in the restarted game. Without
            // the flag each run would ask for another restart.
            if (asked) return;
            asked = true;
            system.Context->GameRestart()([&] { done = true; });
            // Still the same game while this run goes on.
            EXPECT_TRUE(launch.startup->IsInited());
        });
    });
    ASSERT_TRUE(launch.RunStartup());
    launch.host.StepFrames(1);
    // With no missing name nothing was registered and nobody asked, so there is no restart to wait
    // for.
    if (!asked) GTEST_SKIP() << "every Main system is a real one now";
    ASSERT_TRUE(launch.host.StepUntil([&] { return done; }, 600));
    EXPECT_EQ(launch.startup->Context().GameLaunchType(), EGameLaunchType::Restart);
}

TEST_F(LifecycleTest, APauseDuringStartUpOrARestartSavesAndSchedulesNothing) {
    StartupLaunch launch(dir.path());
    launch.host.StepFrames(2);  // waiting for the country
    ASSERT_FALSE(launch.startup->IsStartupDone());
    launch.host.Pause(true);
    launch.host.Pause(false);
    ASSERT_TRUE(launch.RunStartup());
    // Checked after the startup has finished, which also rules out that the early pause was only
    // put off and saved later.
    EXPECT_FALSE(fs::exists(MainSave()));

    bool done = false;
    launch.startup->Context().GameRestart()([&] { done = true; });
    // Called directly with no frame stepped since the request, to reach the handler in the middle
    // of the restart.
    launch.startup->OnApplicationPause(true);  // the restart is still loading
    // Accepts either outcome: a restart still loading has both values false, a finished one has
    // both true. The checks that nothing was saved or scheduled apply to the first case.
    EXPECT_EQ(launch.startup->IsInited(), done);
    if (!done) {
        EXPECT_FALSE(fs::exists(MainSave()));
        EXPECT_TRUE(launch.device.Notifications().empty());
    }
}

TEST_F(LifecycleTest, QuitAfterAPauseSchedulesOnceButSavesAndWritesTheLogAgain) {
    StartupLaunch launch(dir.path(), [](GameStartup& s) { s.SetDebugSettings(); });
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    launch.host.Pause(true);
    const std::size_t scheduled = launch.device.Notifications().size();
    EXPECT_GT(scheduled, 0u);
    // This overload of file_size throws when the file is missing, so the pause must already have
    // written the log.
    const auto logSize = fs::file_size(dir.path() / "logs.txt");
    EXPECT_EQ(launch.LoggedCount("save main;"), 1);

    // No resume comes between the pause and the quit. The save count goes from 1 to 2 while the
    // number of notifications stays as it was.
    launch.host.Quit();
    EXPECT_EQ(launch.device.Notifications().size(), scheduled);
    EXPECT_EQ(launch.LoggedCount("save main;"), 2);
    EXPECT_GT(fs::file_size(dir.path() / "logs.txt"), logSize);
}

TEST_F(LifecycleTest, WithSavesOffNeitherTheMainNorTheBackupSaveIsWritten) {
    {
        StartupLaunch first(dir.path());
        ASSERT_TRUE(first.RunStartup());
        first.startup->Context().Models().Game->Gold = 5;
        first.host.Pause(true);
    }
    // Throws if the first launch left no save, so the later comparison always has a real file
    // behind it.
    const auto before = fs::last_write_time(MainSave());
    // Set in the setup callback, ahead of RunStartup, because the switch also governs loading: the
    // save with 5 gold exists, yet this launch counts as the first and has 0.
    StartupLaunch second(dir.path(), [](GameStartup& s) { s.Game().IsSavesOn = false; });
    ASSERT_TRUE(second.RunStartup());
    EXPECT_EQ(second.startup->Context().GameLaunchType(), EGameLaunchType::First);
    EXPECT_EQ(second.startup->Context().Models().Game->Gold, 0);
    // The first call returns the save action and the second pair of parentheses runs it.
    second.startup->Context().SaveModelsToBackup()();
    second.host.Pause(true);
    EXPECT_EQ(fs::last_write_time(MainSave()), before);
    EXPECT_FALSE(fs::exists(BackupSave()));
    EXPECT_FALSE(second.device.Notifications().empty());  // the other pause steps still ran
}

TEST_F(LifecycleTest, AFailingPauseStepLosesNeitherTheSaveNorTheOtherSteps) {
    StartupLaunch launch(dir.path(), [](GameStartup& s) {
        s.SetDebugSettings();
        // Replaces the agent factory before the startup runs, so the game is built with the
        // throwing agent.
        s.Environment().CreateNotificationAgent = [] { return std::make_unique<ThrowingAgent>(); };
    });
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    launch.host.Pause(true);
    EXPECT_TRUE(fs::exists(MainSave()));
    // The logged line ends with the text of the exception, which ties the failure to
    // ThrowingAgent.
    EXPECT_TRUE(launch.Logged("GameStartup: notifications schedule failed: device refused"));
    EXPECT_TRUE(launch.prefs.HasKey(modules::OfflineManager::PREFS_LAST_ONLINE_TIME_KEY));
    EXPECT_TRUE(fs::exists(dir.path() / "logs.txt"));
}

}  // namespace
}  // namespace tapcast::root::test
