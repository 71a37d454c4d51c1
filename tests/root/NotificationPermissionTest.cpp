// The permission to post notifications over the game's own scene and shipped configs: the
// gift offer opens once both clocks have passed the configured wait, the gift's reward starts
// the second wait, the platform asks the player once no screen is shown, and a later run whose
// request is done offers nothing.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/notifications/ConfigNotifs.h"
#include "game/root/notifications/NotificationPermissionSystem.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/RootTestSystems.h"
#include "tests/root/StartupTestSupport.h"

namespace tapcast::root::test {
namespace {

using platform::NotificationPermissionStatus;

class NotificationPermissionTest : public ::testing::Test {
protected:
    GameContext& Context(StartupLaunch& launch) const { return launch.startup->Context(); }
    const features::ConfigNotifs& Notifs(StartupLaunch& launch) const { return *Context(launch).Configs().Notifs; }
    // Finds the system by its type among the Main group's systems, so the launch must have been
    // started. The reference belongs to the launch and ends with it.
    NotificationPermissionSystem& System(StartupLaunch& launch) const {
        for (plix::IPlixSystem* system : Context(launch).Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
            if (auto* found = dynamic_cast<NotificationPermissionSystem*>(system)) return *found;
        throw std::logic_error("no NotificationPermissionSystem in the Main group");
    }
    // The short offers' system reads the gift offers the Main group asks for, after the
    // permission system; until the game has one, a recorder stands in its place.
    std::function<void(GameStartup&)> RecordGiftOffers() {
        return [this](GameStartup& s) {
            s.SetDebugSettings();
            // With a system already registered under this name, isRecording stays false and
            // giftDurations stays empty, so a check that expects a duration has to sit behind
            // isRecording.
            if (s.SystemsRegistry().IsRegistered("ShortOffersSystem")) return;
            roottest::RegisterRecording(s.SystemsRegistry(), {"ShortOffersSystem"}, recorderLog,
                                        [this, &s](roottest::RecordingSystem&) {
                                            // Other offers may come through the same signals, so
                                            // the id is checked before the duration is kept.
                                            for (const auto& cmd : s.Context().PlixSignals().Get<features::ShortOfferCreateCmd>())
                                                if (cmd.Id == shell::EOfferId::Gift) giftDurations.push_back(cmd.Duration);
                                        });
            isRecording = true;
        };
    }
    // Returns void because gtest's ASSERT macros leave the enclosing function with a plain return.
    void Start(StartupLaunch& launch) {
        ASSERT_TRUE(launch.RunStartup());
        ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    }
    // Rests on the wording of a log message: changing that text changes what the tests count.
    int GiftsSent(StartupLaunch& launch) const { return launch.LoggedCount("gift sent"); }
    // The source is Gift whatever offer is passed, so two calls differ only in SourceOfferId and a
    // test can show that the offer id decides. The signal takes effect once frames are stepped.
    void ApplyReward(StartupLaunch& launch, shell::EOfferId offer) {
        auto& cmd = Context(launch).PlixSignals().Get<features::RewardApplyCmd>().Add();
        auto money = std::make_shared<shell::RewardMoneyFixed>();
        money->Amount = 1;
        cmd.Reward = money;
        cmd.Source = shell::ESource::Gift;
        cmd.SourceOfferId = offer;
    }
    void Screen(StartupLaunch& launch, bool shown) {
        const auto type = shell::ScreenType::Of<features::UiOfflineIncomeScreen>();
        if (shown)
            Context(launch).PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = type;
        else
            Context(launch).PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = type;
    }
    bool AnyScreenShown(StartupLaunch& launch) const {
        return Context(launch).Services().Get<shell::ScreensService>().IsAnyScreenShown();
    }

    tapcast::testing::TempDir dir;
    roottest::Log recorderLog;
    std::vector<float> giftDurations;
    bool isRecording = false;
};

TEST_F(NotificationPermissionTest, TheGiftComesFirstAndThePermissionIsAskedOnceNoScreenIsShown) {
    StartupLaunch launch(dir.path(), RecordGiftOffers());
    // Set before the start so that the request made much later is answered Allowed, which the
    // status check near the end relies on.
    launch.device.SetPermissionAnswer(NotificationPermissionStatus::Allowed, 1);
    Start(launch);
    const features::ConfigNotifs& notifs = Notifs(launch);
    // The steps below stop one second short of the wait, which needs a wait longer than that
    // second.
    ASSERT_GT(notifs.SecsBeforeGiftWithRequest, 1);
    ASSERT_GT(notifs.SecsAfterGiftWithRequest, 1);
    NotificationPermissionSystem& system = System(launch);
    EXPECT_TRUE(system.ShouldRun());

    // A saved game long played: its real seconds are past the wait, the engine's are not.
    Context(launch).Models().Game->RealSecsFromGameStart = 10 * notifs.SecsBeforeGiftWithRequest;
    // Startup has already used some host time, so it is subtracted. With a wait of 60 and 4
    // seconds gone, this steps 55 and stops at 59; the next 2 seconds end at 61, past the wait.
    launch.host.StepFor(notifs.SecsBeforeGiftWithRequest - launch.host.Time() - 1);
    EXPECT_EQ(GiftsSent(launch), 0);
    EXPECT_FALSE(system.IsGiftShown());
    launch.host.StepFor(2);
    EXPECT_EQ(GiftsSent(launch), 1);
    ASSERT_TRUE(system.IsGiftShown());
    if (isRecording) {
        // The largest float as duration gives the offer practically no end, and the single entry
        // shows it was sent once.
        EXPECT_EQ(giftDurations, (std::vector<float>{std::numeric_limits<float>::max()}));
    }

    // Another offer's reward changes nothing; the gift's takes it.
    ApplyReward(launch, shell::EOfferId::AdMoney);
    launch.host.StepFrames(2);
    EXPECT_TRUE(system.IsGiftShown());
    EXPECT_FALSE(system.IsGiftTaken());
    // The screen is asked for before the gift's reward, so it is already up while the second wait
    // runs.
    Screen(launch, true);
    ApplyReward(launch, shell::EOfferId::Gift);
    launch.host.StepFrames(2);
    EXPECT_TRUE(system.IsGiftTaken());
    ASSERT_TRUE(AnyScreenShown(launch));

    // The second wait passes while a screen is shown: no request until it is hidden.
    launch.host.StepFor(notifs.SecsAfterGiftWithRequest + 1);
    EXPECT_EQ(launch.device.PermissionRequestCount(), 0);
    EXPECT_TRUE(system.ShouldRun());
    Screen(launch, false);
    // Hiding can take several frames, so the test waits for the condition instead of a fixed
    // count. The request check below means nothing while a screen is still up.
    ASSERT_TRUE(launch.host.StepUntil([&] { return !AnyScreenShown(launch); }, 600));
    launch.host.StepFrames(3);
    EXPECT_EQ(launch.device.PermissionRequestCount(), 1);
    EXPECT_FALSE(system.ShouldRun());
    EXPECT_EQ(launch.device.PermissionStatus(), NotificationPermissionStatus::Allowed);

    // Runs through another full first wait, long enough for a restarted cycle to show itself as a
    // second gift.
    launch.host.StepFor(notifs.SecsBeforeGiftWithRequest);
    EXPECT_EQ(GiftsSent(launch), 1);  // once
    if (isRecording) {
        EXPECT_EQ(giftDurations.size(), 1u);
    }
    EXPECT_EQ(launch.device.PermissionRequestCount(), 1);
}

// A refusal counts as done just as a grant does. Each round has its own folder, so no save passes
// from one status to the next.
TEST_F(NotificationPermissionTest, ARunWhoseRequestIsDoneOffersNoGift) {
    for (const auto status : {NotificationPermissionStatus::Allowed, NotificationPermissionStatus::Denied}) {
        SCOPED_TRACE(static_cast<int>(status));
        tapcast::testing::TempDir folder;
        // Both rounds share one fixture, so durations from the first would otherwise carry over.
        giftDurations.clear();
        StartupLaunch launch(folder.path(), RecordGiftOffers());
        launch.device.SetPermissionStatus(status);
        Start(launch);
        EXPECT_FALSE(System(launch).ShouldRun());
        launch.host.StepFor(Notifs(launch).SecsBeforeGiftWithRequest + 2);
        EXPECT_EQ(GiftsSent(launch), 0);
        EXPECT_TRUE(giftDurations.empty());
        EXPECT_EQ(launch.device.PermissionRequestCount(), 0);
    }
}

}  // namespace
}  // namespace tapcast::root::test
