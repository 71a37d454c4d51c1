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
#include "game/shell/configs/AssetsContext.h"
#include "platform/console/Console.h"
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

// The last digit alone does not pick the suffix: 1, 21 and 101-style endings differ from 11 and
// 111. So 21 gives ST and 22 gives ND, while 11, 12, 13 and 111 take TH.
TEST(CompetitionScreenTest, ThePlaceIsWrittenWithItsEnglishOrdinal) {
    const std::pair<int, const char*> cases[] = {
        {1, "1<sup>ST</sup>"},   {2, "2<sup>ND</sup>"},   {3, "3<sup>RD</sup>"},   {4, "4<sup>TH</sup>"},
        {11, "11<sup>TH</sup>"}, {12, "12<sup>TH</sup>"}, {13, "13<sup>TH</sup>"}, {21, "21<sup>ST</sup>"},
        {22, "22<sup>ND</sup>"}, {23, "23<sup>RD</sup>"}, {100, "100<sup>TH</sup>"}, {111, "111<sup>TH</sup>"}};
    // The place is streamed into the message, so a failure names the case it came from.
    for (const auto& [place, text] : cases) EXPECT_EQ(UiStreamerCompetitionScreen::PlaceText(place), text) << place;
}

// One launch runs through the whole cycle Start, Active, Ended, Cooldown, and each step relies on
// the state the one before it left. The steps are therefore in a fixed order, and the waits are
// ASSERTs where going on would click or read a view that is not there yet.
TEST(CompetitionScreenTest, APersonsCompetitionThroughTheViewsTheListTheIconAndTheFlyingReward) {
    // Declared before the launch, so it is destroyed after it and the directory outlives the
    // launch that was given its path.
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

    // The command is only queued here; its effect shows after frames have been stepped. The wait
    // below needs both the service's state and the popup, since the one does not prove the other.
    signals.Get<features::CreateFirstCompetitionCmd>().Add();
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Start && popup.IsShown(); }, 600));
    launch.host.StepFrames(30);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::Start);
    EXPECT_TRUE(popup._btnStart->Owner().ActiveInHierarchy());
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_EQ(icon._positionText->Text(), "#1");
    const std::string startTimer = popup._timerStart->Owner().GetComponent<platform::scene::Label>()->Text();
    EXPECT_TRUE(startTimer.find("</color>") != std::string::npos) << startTimer;
    // Frames have already run since the competition was made, so the 48 hours may or may not have
    // lost their first second. Both readings pass: exactly 48:00:00, or 47:59 with the seconds
    // left open.
    EXPECT_TRUE(startTimer.find("47:59:") != std::string::npos || startTimer.find("48:00:00") != std::string::npos) << startTimer;

    Click(popup._btnStart);
    launch.host.StepFrames(2);
    ASSERT_EQ(competition.GetState(), ECompetitionState::Active);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::Active);
    features::UiLeaderboardController& list = popup._leaderboardController.Require();
    // The count includes the person's own row, which is looked up through PlayerItem, while the
    // bots' rows are looked up by id.
    EXPECT_EQ(list.RowCount(), 100u);
    ASSERT_NE(list.PlayerItem(), nullptr);
    EXPECT_EQ(list.PlayerItem()->_nameText->Text(), "You");
    EXPECT_EQ(list.PlayerItem()->_background->GetColor(), list._playerHighlightColor);
    // An ordinary bot's row keeps white; together with the line above this shows that the
    // highlight marks the person's row and is not put on this one too.
    EXPECT_EQ(list.RowOf(5)->_background->GetColor(), platform::scene::Color::White());
    EXPECT_EQ(list.RowOf(0)->_itemStateGroup->State(), 0) << "place 1: the Top3 layout";
    EXPECT_EQ(list.RowOf(50)->_itemStateGroup->State(), 1);
    EXPECT_EQ(list.RowOf(0)->_rewardIconTop3_1_txt->Text(), "150");
    // Bot ids count from 0 and places from 1, so id 50 stands at place 51 and id 0 at place 1. The
    // Regular field is read here because the row's state group is at 1, the layout below the top
    // three.
    EXPECT_EQ(list.RowOf(50)->_rewardIconRegular_txt->Text(), "5") << "bot 50 starts at place 51";

    // The player ahead of every bot, the end, the icon's badge and the end view.
    context.Models().Game->Subs += 1e6f;
    // The remaining time is cut to 2 seconds, so the end comes from the running countdown within
    // the 300-step limit instead of after two days. The subscribers are raised first, so that the
    // final ranking already has the person in front.
    context.Models().Game->ModelStreamerCompetition->SecsUntilEnd = 2;
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Ended; }, 300));
    launch.host.StepFrames(2);
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::End);
    EXPECT_EQ(list.RowCount(), 0u) << "the end view resets the list";
    EXPECT_EQ(popup._completePlaceTxt->Text(), "1<sup>ST</sup>");
    EXPECT_TRUE(popup._completeSubsTxt->Text().starts_with("<sprite name=\"subs\">")) << popup._completeSubsTxt->Text();
    EXPECT_EQ(popup._rewardsStateGroup->State(), 1) << "gold and a supply: the two-reward layout";
    // The same 150 that the row of place 1 showed while the competition was active: the end view
    // must pay what the list promised for that place.
    EXPECT_EQ(popup._rewardEndTxt_2_1->Text(), "150");
    EXPECT_FALSE(icon._timerObj->ActiveSelf());
    EXPECT_FALSE(icon._positionObj->ActiveSelf());

    // The tap is sent as an event carrying the icon's id. The popup has to be up before its close
    // button is clicked below.
    signals.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    // Closing the end view is what moves the competition on from Ended to Cooldown. The wait takes
    // the state and the empty screen together, as the two need not change in the same frame.
    Click(popup._closeBtnEndScreen);
    ASSERT_TRUE(launch.host.StepUntil([&] {
        return competition.GetState() == ECompetitionState::Cooldown && screens.ShownScreenType().IsNull();
    }, 120));
    // The flight of the applied reward starts from the end view's two reward pictures.
    EXPECT_EQ(popup.GetFlyingRewardItems().size(), 2u);
    // The icon gets a wait of its own, because it may still be visible when the state has already
    // become Cooldown.
    EXPECT_TRUE(launch.host.StepUntil([&] { return !icon.Owner().ActiveSelf(); }, 120)) << "hidden in the cooldown";
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

// The list on the game's own popup: the throttle, rows kept by id, the place order with ties
// in the given order, layouts, medals, reward pairs, progress text, debug line, reset, and
// each message; a template that cannot give rows leaves the rebuild without them, logged once.
TEST(CompetitionScreenTest, TheLeaderboardListRebuildsByPlaceReusesItsRowsAndLogsItsFaults) {
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    auto& popup = launch.ui->Get<UiStreamerCompetitionScreen>();
    features::UiLeaderboardController& list = popup._leaderboardController.Require();
    // Made after the launch has started, so the exact comparisons of messages below concern the
    // calls of this test and not the startup.
    platform::ConsoleRecorder console;
    // A null list and an empty one are refused with the same warning. Neither starts the throttle:
    // the first real update below goes through with no frame stepped in between.
    list.UpdateLeaderboard(nullptr, false, false);
    std::vector<shell::CompetitorData> none;
    list.UpdateLeaderboard(&none, false, false);
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Warning),
              (std::vector<std::string>{"No competitor data provided for leaderboard update",
                                        "No competitor data provided for leaderboard update"}));
    list.InitializePositionRewards(nullptr, nullptr);
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Error),
              std::vector<std::string>{"Cannot initialize position rewards with null parameters"});

    features::UiLeaderboardController::RewardItemsMap map;
    // Places 3 and 4 get the same pair of kinds, so the difference in the records comes from the
    // place alone: 3 is the last with the Top3 layout, 4 the first with the Regular one. The odd
    // texts show which reward landed in which field.
    map[3] = {{shell::ESimpleRewardItemType::Gold, "70"}, {shell::ESimpleRewardItemType::Money, "x3"}};
    map[4] = {{shell::ESimpleRewardItemType::Gold, "40"}, {shell::ESimpleRewardItemType::Money, "x9"}};
    map[1] = {{shell::ESimpleRewardItemType::Gold, "150"}, {shell::ESimpleRewardItemType::Money, "m"},
              {shell::ESimpleRewardItemType::Gold, "extra"}};
    list.InitializePositionRewards(&map, launch.startup->Context().Assets().RewardsSprites.get());
    const auto& records = *list.PositionRewardsMap();
    EXPECT_EQ(records.at(3).RewardIconTop3_2_Txt, "x3") << "place 3 with two shows both";
    EXPECT_EQ(records.at(4).RewardIconRegular_Txt, "40");
    EXPECT_EQ(records.at(4).RewardIconTop3_1_Txt, "") << "place 4 shows the first only";
    EXPECT_EQ(records.at(1).RewardIconTop3_2_Txt, "m") << "three rewards show two";

    std::vector<shell::CompetitorData> competitors(6);
    // 12.5 is exact in a float, so its text "13" shows that a half is rounded up; 12.6 gives "13"
    // as well. The equal texts also show that the order comes from Position and not from the
    // printed progress.
    const float progress[] = {12.5f, 12.6f, 3, 3, 1, 0};
    // Index 1 holds place 1 and index 0 place 2, so rows left in the given order would fail. Place
    // 3 appears twice and 4 is skipped.
    const int places[] = {2, 1, 3, 3, 5, 6};
    for (int i = 0; i < 6; ++i) {
        auto& c = competitors[static_cast<std::size_t>(i)];
        // Ids are ten times the index, so a lookup by index or by place instead of by id would not
        // find the right row.
        c.ID = i * 10;
        c.Name = "N" + std::to_string(i);
        c.IsPlayer = i == 4;
        c.Progress = progress[i];
        c.Position = places[i];
        c.ProgressMultiplier = 1.256f;
        c.ProgressionType = shell::EBotProgressionType::LateSurge;
    }
    list.SetStreamerCompetitionAssets(launch.startup->Context().Assets().StreamerCompetitionAssets.get());
    // The last argument turns on the debug panel of the rows, which is checked below and goes off
    // again in a later update that passes false.
    list.UpdateLeaderboard(&competitors, false, true);
    ASSERT_EQ(list.RowCount(), 6u);
    // Looks the row up anew on each call and dereferences it, so it may be used only for ids that
    // have a row at that moment.
    const auto row = [&](int id) -> features::UiLeaderboardItem& { return *list.RowOf(id); };
    // Place order, the tie at 3 in the given order: ids 10, 0, 20, 30, 40, 50.
    const int order[] = {10, 0, 20, 30, 40, 50};
    // The sibling index is the rank in the sorted list, not Position minus one: ids 20 and 30 both
    // have place 3 but sit at indices 2 and 3.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(order[i]).Owner().SiblingIndex(), i) << order[i];
    EXPECT_EQ(row(0)._progressText->Text(), "13");
    EXPECT_EQ(row(10)._progressText->Text(), "13");
    EXPECT_EQ(row(10)._positionMedal->Sprite(), "icon_competition_place_1");
    EXPECT_EQ(row(0)._positionMedal->Sprite(), "icon_competition_place_2");
    EXPECT_EQ(row(10)._itemStateGroup->State(), 0);
    EXPECT_EQ(row(40)._itemStateGroup->State(), 1);
    EXPECT_EQ(row(10)._rewardIconTop3_1_txt->Text(), "150");
    EXPECT_EQ(row(40)._background->GetColor(), list._playerHighlightColor);
    EXPECT_EQ(row(50)._background->GetColor(), platform::scene::Color::White());
    // The multiplier 1.256 is written with two decimals, as 1.26.
    EXPECT_EQ(row(20)._debugText->Text(), "ID:20 | Pos:3\nMult:1.26\nType:LateSurge");
    EXPECT_TRUE(row(20)._debugPanel->ActiveSelf());
    EXPECT_EQ(list.PlayerItem(), &row(40));

    // Within half a second: dropped.
    competitors[5].Position = 1;
    // Ids 50 and 10 swap places 6 and 1, so an update that runs must move the first row to the end
    // and the last to the front.
    competitors[1].Position = 6;
    features::UiLeaderboardItem* kept = &row(50);
    // The true in the second argument does not get past the throttle: id 50 stays at index 5
    // although its place is now 1.
    list.UpdateLeaderboard(&competitors, true, false);
    EXPECT_EQ(row(50).Owner().SiblingIndex(), 5);
    // Enough frames for the half second to pass, so the same data is now accepted.
    launch.host.StepFrames(40);
    list.UpdateLeaderboard(&competitors, false, false);
    // The address is compared, not the content: the rebuild moved and refilled the existing row
    // instead of making another.
    EXPECT_EQ(&row(50), kept) << "the row of an id is made once";
    EXPECT_EQ(row(50).Owner().SiblingIndex(), 0);
    EXPECT_EQ(row(10)._positionMedal->Sprite(), "icon_competition_place_1") << "place 6 has no medal: the image keeps its own";
    EXPECT_EQ(row(50)._positionMedal->Sprite(), "icon_competition_place_1");
    EXPECT_FALSE(row(20)._debugPanel->ActiveSelf());

    // The reset destroys the rows and keeps the throttle.
    list.ResetLeaderboard();
    EXPECT_EQ(list.RowCount(), 0u);
    // The rewards by place go with the rows, so InitializePositionRewards has to be called again
    // before a rebuilt list can show them.
    EXPECT_FALSE(list.PositionRewardsMap().has_value());
    // The data is valid and was accepted just before the reset; no frame has been stepped since,
    // so the throttle alone keeps the list empty.
    list.UpdateLeaderboard(&competitors, false, false);
    EXPECT_EQ(list.RowCount(), 0u) << "still within the half second";

    // No template: the rebuild logs once and goes on without rows.
    launch.host.StepFrames(40);
    // Earlier errors are dropped, so the count below belongs to this rebuild: one error for six
    // competitors, not one for each row.
    console.Clear();
    platform::scene::Ref<platform::scene::SceneObject> rowTemplate = list._rowTemplate;
    list._rowTemplate = nullptr;
    list.UpdateLeaderboard(&competitors, true, false);
    EXPECT_EQ(list.RowCount(), 0u);
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Error).size(), 1u);
    EXPECT_EQ(list.PlayerItem(), nullptr);
    // The template is put back, so the popup is whole again when the launch is torn down.
    list._rowTemplate = rowTemplate;
}

// A tap on the icon opens the popup, and a tap while it shows redraws it in place; both set
// the source.
TEST(CompetitionScreenTest, AnIconTapOpensThePopupAndATapWhileItShowsRedrawsItInPlace) {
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
    const shell::ScreenType type = shell::ScreenType::Of<UiStreamerCompetitionScreen>();
    signals.Get<features::CreateFirstCompetitionCmd>().Add();
    ASSERT_TRUE(launch.host.StepUntil([&] { return competition.GetState() == ECompetitionState::Start && popup.IsShown(); }, 600));
    // The popup is hidden by command and not through its start button, so the competition stays in
    // Start while no screen is shown.
    signals.Get<shell::ScreenHideCmd>().Add().ScreenType = type;
    ASSERT_TRUE(launch.host.StepUntil([&] { return screens.ShownScreenType().IsNull(); }, 120));
    // PopUp is set by hand as a marker: finding MainMenu afterwards proves that the tap wrote the
    // source. The marker is set again before the second tap for the same reason.
    context.Models().Game->ModelStreamerCompetition->CompetitionSource = shell::ECompetitionSource::PopUp;

    // A tap with nothing shown opens the popup on the next frame.
    signals.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
    ASSERT_TRUE(launch.host.StepUntil([&] { return popup.IsShown(); }, 60));
    EXPECT_EQ(context.Models().Game->ModelStreamerCompetition->CompetitionSource, shell::ECompetitionSource::MainMenu);
    context.Models().Game->ModelStreamerCompetition->CompetitionSource = shell::ECompetitionSource::PopUp;
    signals.Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
    // A fixed number of frames, as waiting for IsShown would prove nothing here: the popup is
    // already up.
    launch.host.StepFrames(2);
    EXPECT_EQ(context.Models().Game->ModelStreamerCompetition->CompetitionSource, shell::ECompetitionSource::MainMenu);
    EXPECT_TRUE(popup.IsShown()) << "a tap while it shows redraws it in place";
    launch.host.StepFrames(60);
    // Still Start after both taps and the further frames: opening and redrawing do not begin the
    // competition.
    EXPECT_EQ(popup.CurrentState(), ECompetitionUiState::Start);
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
