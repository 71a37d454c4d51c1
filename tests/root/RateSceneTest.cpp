// The rating prompt and the in-game rating screen over the game's own scene and shipped data:
// a new game asks the publisher SDK for its popup once in area 0, at the first quiet frame
// after the configured game seconds, and once more after a relocation; a launch past the
// prompting areas never asks; a game restart starts over from area 0. The rating screen,
// opened by the test (no flow of the game opens it), lights the stars up to the one tapped,
// turns its confirm button green, locks its later button for three seconds, and its confirm
// ends prompting with the store page opened.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/rate/Commands/RateCmd.h"
#include "features/rate/Services/RateService.h"
#include "features/rate/UI/UiRateScreen.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/ConfigExtra.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/SettingsFlowTest.h"

namespace tapcast::root::test {
namespace {

using features::UiRateScreen;
using shell::LocalizationHelper;

constexpr shell::ScreenType kRateScreen = shell::ScreenType::Of<UiRateScreen>();

class RateSceneTest : public ::testing::Test {
protected:
    static double AreaSecs(SettingsRun& run) { return run.Service<shell::TimeService>().GameSecsFromAreaStart(); }
    static int Popups(SettingsRun& run) { return run.launch.sdk.RatePopupCount(); }
    static double Wait(SettingsRun& run) { return run.Context().Configs().Extra->RateSecsAfterAreaStart; }

    // Frames for `secs` game seconds in the area or until a popup was asked for, the player
    // closing any screen that shows; the area seconds the popup's frame saw, or nothing.
    static std::optional<double> PlayUntilPopup(SettingsRun& run, double secs) {
        const int before = Popups(run);
        const double until = AreaSecs(run) + secs;
        for (int frames = 0; frames < static_cast<int>(secs * 120) + 600 && AreaSecs(run) < until; ++frames) {
            const double seen = AreaSecs(run);
            run.launch.host.StepFrames(1);
            if (Popups(run) != before) {
                // Screens change only at the screen manager, before the rating system runs.
                EXPECT_TRUE(run.ShownScreen().IsNull()) << "asked for while " << run.ShownScreen().Name() << " was shown";
                return seen;
            }
            if (!run.ShownScreen().IsNull())
                run.Context().PlixSignals().Get<shell::ScreenHideCmd>().Add().ScreenType = run.ShownScreen();
        }
        return std::nullopt;
    }

    static ::testing::AssertionResult Relocate(SettingsRun& run) {
        auto& area = run.Service<features::AreaService>();
        const int from = area.Area();
        run.Service<features::MoneyService>().Change(area.TotalMoneyInArea(), true, shell::ESource::QA,
                                                     run.Context().PlixSignals().Get<shell::MoneyChangedEvent>());
        run.launch.host.StepFrames(2);
        if (!area.IsRelocAvailable()) return ::testing::AssertionFailure() << "no relocation available";
        run.Context().PlixSignals().Get<features::AreaRelocateCmd>().Add();
        if (!run.launch.host.StepUntil([&] { return area.Area() == from + 1; }, 600))
            return ::testing::AssertionFailure() << "the relocation did not happen";
        return ::testing::AssertionSuccess();
    }

    tapcast::testing::TempDir dir;
};

TEST_F(RateSceneTest, ANewGameIsAskedOnceInAreaZeroOnceMoreAfterARelocationAndAfterARestartFromAreaZeroAgain) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(Wait(run), 30);
    ASSERT_EQ(run.Service<features::AreaService>().Area(), 0);

    const std::optional<double> seen = PlayUntilPopup(run, 60);
    ASSERT_TRUE(seen) << "no popup in area 0";
    EXPECT_GE(*seen, 30);
    EXPECT_EQ(Popups(run), 1);
    EXPECT_EQ(run.Service<features::RateService>().RateNextArea(), 1);
    EXPECT_FALSE(PlayUntilPopup(run, 90)) << "a second popup in area 0";

    ASSERT_TRUE(Relocate(run));
    const double relocatedAt = AreaSecs(run);
    EXPECT_LT(relocatedAt, 1) << "the area's clock did not start over";
    ASSERT_TRUE(PlayUntilPopup(run, 60)) << "no popup in area 1";
    EXPECT_EQ(Popups(run), 2);
    EXPECT_EQ(run.Service<features::RateService>().RateNextArea(), 2);
    EXPECT_FALSE(PlayUntilPopup(run, 60));

    // The restart's own step puts a new game in place of the old one; here the test does it.
    *run.Context().Models().Game = shell::ModelGame{};
    ASSERT_TRUE(run.Restart());
    EXPECT_EQ(run.Service<features::RateService>().RateNextArea(), 0);
    ASSERT_TRUE(PlayUntilPopup(run, 60)) << "no popup after the restart";
    EXPECT_EQ(Popups(run), 3);
    EXPECT_EQ(run.Service<features::RateService>().RateNextArea(), 1);
}

TEST_F(RateSceneTest, ALaunchInAreaFourPastThePromptingAreasIsNeverAsked) {
    {
        SettingsRun run(dir.path());
        ASSERT_TRUE(run.Start());
        ASSERT_GT(run.Context().Configs().Area->Count, 4);
        // The player in area 4 at its base levels, the reward of the way there taken.
        shell::ModelGame& game = *run.Context().Models().Game;
        game.Area = 4;
        for (shell::ModelStuff& stuff : game.Stuffs) stuff.Lvl = 4 * run.Context().Configs().Area->LvlsInArea;
        game.IsRelocateRewardGiven = true;
        game.CurrentRelocateTimer = 0;
        run.launch.host.Quit();
    }
    SettingsRun next(dir.path());
    ASSERT_TRUE(next.Start());
    ASSERT_EQ(next.Service<features::AreaService>().Area(), 4);
    ASSERT_LT(next.Context().Configs().Extra->RateTillArea, 4);
    EXPECT_FALSE(PlayUntilPopup(next, 120));
    EXPECT_EQ(Popups(next), 0);
}

TEST_F(RateSceneTest, TheRatingScreenLightsTheStarsTurnsConfirmGreenLocksLaterAndItsConfirmEndsPrompting) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    UiRateScreen& screen = run.launch.ui->Get<UiRateScreen>();
    ASSERT_EQ(screen._starButtons.size(), 5u);
    ASSERT_EQ(screen._starsGOs.size(), 5u);
    run.Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = kRateScreen;
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return run.ShownScreen() == kRateScreen; }, 30));
    run.launch.host.StepFrames(1);

    const auto litStars = [&] {
        std::string lit;
        for (const auto& star : screen._starsGOs) lit += star.Require().ActiveSelf() ? '*' : '.';
        return lit;
    };
    platform::scene::ClipAnimation& stars = screen._animStars.Require();
    ui::UiButton& confirm = screen._confirmButton.Require();
    EXPECT_EQ(litStars(), ".....");
    EXPECT_EQ(screen._confirmText.Require().Text(), LocalizationHelper::GetString("rate_choose"));
    EXPECT_EQ(screen._confirmImage.Require().Sprite(), screen._spriteGrey);
    EXPECT_EQ(stars.LastPlayed(), screen._clipStarsImpulse);
    EXPECT_FALSE(LocalizationHelper::GetString("rate_choose").empty());

    // Confirm with no star chosen adds nothing.
    run.Tap(confirm);
    EXPECT_EQ(run.ShownScreen(), kRateScreen);
    EXPECT_EQ(screen.LastStarIndex(), -1);

    // Later is locked for three seconds from the show, then hides the screen.
    ui::UiButtonCountdownLock& later = screen._laterButton.Require();
    EXPECT_TRUE(later.IsCountingDown());
    EXPECT_FALSE(later._button.Require().IsInteractable());
    EXPECT_EQ(later._countDownText.Require().Text(), "3");

    run.Tap(screen._starButtons[2].Require());
    EXPECT_EQ(litStars(), "***..");
    EXPECT_EQ(screen._confirmText.Require().Text(), LocalizationHelper::GetString("rate_confirm"));
    EXPECT_EQ(screen._confirmImage.Require().Sprite(), screen._spriteGreen);
    EXPECT_TRUE(stars.IsPlaying(screen._clipStarsIdle));
    run.Tap(screen._starButtons[0].Require());
    EXPECT_EQ(litStars(), "*....");
    run.Tap(screen._starButtons[3].Require());
    EXPECT_EQ(litStars(), "****.");
    EXPECT_TRUE(stars.IsPlaying(screen._clipStarsIdle));

    // The command the confirm adds carries the stars, from 1.
    screen.OnConfirmButtonTap();
    auto& rateCmd = run.Context().PlixSignals().Get<features::RateCmd>();
    ASSERT_EQ(rateCmd.Count(), 1);
    EXPECT_EQ(rateCmd.GetAny().Stars, 4);
    rateCmd.DellAll();

    run.launch.host.StepUntil([&] { return !later.IsCountingDown(); }, 5 * 70);
    EXPECT_TRUE(later._button.Require().IsInteractable());
    EXPECT_FALSE(later._countDownText.Require().Owner().ActiveSelf());
    EXPECT_EQ(run.ShownScreen(), kRateScreen) << "the lock ended the screen";

    // The confirm tap: rated, the screen hidden, the store page opened, prompting over.
    run.launch.sdk.ClearRecords();
    run.Tap(confirm);
    run.launch.host.StepFrames(2);
    EXPECT_TRUE(run.Context().Models().Game->IsRated);
    EXPECT_TRUE(run.ShownScreen().IsNull());
    const auto opened = run.launch.sdk.Records("open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, run.Context().Configs().Extra->RateStoreURL);
    run.Service<features::RateService>().SetRateNextArea(0);
    EXPECT_FALSE(PlayUntilPopup(run, 60)) << "asked for after a rating";

    // The later button of a second showing hides it once unlocked.
    run.Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = kRateScreen;
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return run.ShownScreen() == kRateScreen; }, 30));
    EXPECT_EQ(litStars(), ".....");
    EXPECT_EQ(screen._confirmImage.Require().Sprite(), screen._spriteGrey);
    run.Tap(later._button.Require());
    EXPECT_EQ(run.ShownScreen(), kRateScreen) << "a locked later button hid the screen";
    run.launch.host.StepUntil([&] { return !later.IsCountingDown(); }, 5 * 70);
    run.Tap(later._button.Require());
    run.launch.host.StepFrames(1);
    EXPECT_TRUE(run.ShownScreen().IsNull());
}

}  // namespace
}  // namespace tapcast::root::test
