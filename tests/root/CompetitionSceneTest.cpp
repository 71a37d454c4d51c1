// The streamer competition over the game's own scene and shipped data: the unlock asks for
// the scene's popup, and a person plays a competition through its buttons: start, the end by
// time, the claim tapped twice with the end view's close; the prize is paid once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/gold/Services/GoldService.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

using shell::ECompetitionState;

TEST(CompetitionSceneTest, TheUnlockShowsTheScenesPopupAndACompetitionPlayedThroughItsButtonsPaysOnce) {
    tapcast::testing::TempDir dir;
    Troubles troubles;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    GameContext& context = launch.startup->Context();
    auto& competition = context.Services().Get<features::StreamerCompetitionService>();
    auto& screens = context.Services().Get<shell::ScreensService>();
    auto& gold = context.Services().Get<features::GoldService>();
    plix::PlixSignalsContext& signals = context.PlixSignals();
    const shell::ScreenType type = shell::ScreenType::Of<features::UiStreamerCompetitionScreen>();
    auto& popup = launch.ui->Get<features::UiStreamerCompetitionScreen>();

    signals.Get<features::CreateFirstCompetitionCmd>().Add();  // as the unlock rule does when it settles
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Start; }, 600))
        << "shown " << screens.ShownScreenType().Name();
    EXPECT_EQ(screens.ShownScreenType(), type);
    EXPECT_TRUE(popup.IsShown());

    context.Models().Game->Subs += 10;  // gained before the start: not counted
    Click(popup._btnStart);
    launch.host.StepFrames(2);
    EXPECT_EQ(competition.GetState(), ECompetitionState::Active);
    EXPECT_EQ(screens.ShownScreenType(), type) << "the popup stays for the start";
    Click(popup._closeBtnLeaderboard);
    ASSERT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 60));
    EXPECT_EQ(competition.GetState(), ECompetitionState::Active) << "closing goes on with the competition";

    // The last seconds, ahead of every bot.
    shell::ModelStreamerCompetition& model = *context.Models().Game->ModelStreamerCompetition;
    context.Models().Game->Subs += 1e7f;
    model.SecsUntilEnd = 2;
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Ended; }, 300));
    EXPECT_EQ(competition.GetPlayerPosition(), 1);

    signals.Get<shell::ScreenShowCmd>().Add().ScreenType = type;  // the icon's tap
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    const int before = gold.Gold();
    Click(popup._btnClaim);
    Click(popup._closeBtnEndScreen);  // the end view's close, in the same frame
    EXPECT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 120));
    launch.host.StepFrames(30);
    EXPECT_EQ(competition.GetState(), ECompetitionState::Cooldown);
    EXPECT_EQ(gold.Gold(), before + 150);
    EXPECT_EQ(context.Models().Game->CompetitionWins, 1);
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
