// The competition on screen over the game's own scene and shipped data: the popup's three
// views with the leaderboard rows, the end view's place, subscribers and rewards, the icon's
// time, place and badge, and a competition played through the buttons with its reward flying.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/streamer-competition/Commands/CompetitionForceFinishCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiLeaderboardController.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionIcon.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "ui/flying/FlyingRewardCmd.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::ECompetitionUiState;
using features::UiStreamerCompetitionScreen;
using shell::ECompetitionState;

TEST(CompetitionScreenTest, ThePlaceIsWrittenWithItsEnglishOrdinal) {
    const std::pair<int, const char*> cases[] = {
        {1, "1<sup>ST</sup>"},   {2, "2<sup>ND</sup>"},   {3, "3<sup>RD</sup>"},   {4, "4<sup>TH</sup>"},
        {11, "11<sup>TH</sup>"}, {12, "12<sup>TH</sup>"}, {13, "13<sup>TH</sup>"}, {21, "21<sup>ST</sup>"},
        {22, "22<sup>ND</sup>"}, {23, "23<sup>RD</sup>"}, {100, "100<sup>TH</sup>"}, {111, "111<sup>TH</sup>"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(UiStreamerCompetitionScreen::PlaceText(place), text) << place;
}

void Click(platform::scene::Ref<ui::UiButton>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->OnClick().Invoke();
}

TEST(CompetitionScreenTest, APersonsCompetitionThroughTheViewsTheListTheIconAndTheFlyingReward) {
    tapcast::testing::TempDir dir;
    Troubles troubles;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    GameContext& context = launch.startup->Context();
    auto& competition = context.Services().Get<features::StreamerCompetitionService>();
    auto& screens = context.Services().Get<shell::ScreensService>();
    plix::PlixSignalsContext& signals = context.PlixSignals();
    auto& popup = launch.ui->Get<UiStreamerCompetitionScreen>();
    const ui::UiBotPanel& panel = launch.game->MainPanels().BotPanel.Require();
    auto& icon = panel.GetIcon<features::UiStreamerCompetitionIcon>(shell::EIconId::StreamerCompetition);
    EXPECT_FALSE(icon.Owner().ActiveSelf()) << "hidden before the first competition";

    signals.Get<features::CreateFirstCompetitionCmd>().Add();
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Start && popup.IsShown(); }, 600));
    launch.host.StepFrames(30);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::Start);
    EXPECT_TRUE(popup._btnStart->Owner().ActiveInHierarchy());
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_EQ(icon._positionText->Text(), "#1");
    EXPECT_TRUE(popup._timerStart->Owner().GetComponent<platform::scene::Label>()->Text().find("</color>") != std::string::npos);

    Click(popup._btnStart);
    launch.host.StepFrames(2);
    ASSERT_EQ(competition.GetState(), ECompetitionState::Active);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::Active);
    features::UiLeaderboardController& list = popup._leaderboardController.Require();
    EXPECT_EQ(list.RowCount(), 100u);
    ASSERT_NE(list.PlayerItem(), nullptr);
    EXPECT_EQ(list.PlayerItem()->_nameText->Text(), "You");
    EXPECT_EQ(list.PlayerItem()->_background->GetColor(), list._playerHighlightColor);
    EXPECT_EQ(list.RowOf(5)->_background->GetColor(), platform::scene::Color::White());
    EXPECT_EQ(list.RowOf(0)->_itemStateGroup->State(), 0) << "place 1: the Top3 layout";
    EXPECT_EQ(list.RowOf(50)->_itemStateGroup->State(), 1);
    EXPECT_EQ(list.RowOf(0)->_rewardIconTop3_1_txt->Text(), "150");
    EXPECT_EQ(list.RowOf(50)->_rewardIconRegular_txt->Text(), "5") << "bot 50 starts at place 51";

    // The player ahead of every bot, the end, the icon's badge and the end view.
    context.Models().Game->Subs += 1e6f;
    context.Models().Game->ModelStreamerCompetition->SecsUntilEnd = 2;
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Ended; }, 300));
    launch.host.StepFrames(2);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::End);
    EXPECT_EQ(list.RowCount(), 0u) << "the end view resets the list";
    EXPECT_EQ(popup._completePlaceTxt->Text(), "1<sup>ST</sup>");
    EXPECT_TRUE(popup._completeSubsTxt->Text().starts_with("<sprite name=\"subs\">")) << popup._completeSubsTxt->Text();
    EXPECT_EQ(popup._rewardsStateGroup->State(), 1) << "gold and a supply: the two-reward layout";
    EXPECT_EQ(popup._rewardEndTxt_2_1->Text(), "150");
    EXPECT_FALSE(icon._timerObj->ActiveSelf());
    EXPECT_FALSE(icon._positionObj->ActiveSelf());

    signals.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    Click(popup._closeBtnEndScreen);
    ASSERT_TRUE(launch.host.StepUntil([&] {
        return competition.GetState() == ECompetitionState::Cooldown && screens.ShownScreenType().IsNull();
    }, 120));
    // The flight of the applied reward starts from the end view's two reward pictures.
    EXPECT_EQ(popup.GetFlyingRewardItems().size(), 2u);
    EXPECT_TRUE(launch.host.StepUntil([&] { return !icon.Owner().ActiveSelf(); }, 120)) << "hidden in the cooldown";
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
