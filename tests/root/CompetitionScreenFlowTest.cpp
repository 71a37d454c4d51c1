// The competition popup's redraws over the game's own scene and shipped data: the scroll to
// the player's row, the timers' pulse, the end view's reward layouts, the place-reward cache
// and its hand-over at a relocation, an icon tap under another screen, the cooldown
// closing a shown popup, and the feature switched off.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/streamer-competition/Commands/CompetitionEndCollectRewardCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "features/streamer-competition/Commands/StartCompetitionCmd.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Events/CompetitionPlayerPositionChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiLeaderboardController.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionIcon.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "platform/console/Console.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/states/UiStateChangeAnimator.h"
#include "ui/widgets/UiIndicator.h"

namespace tapcast::root::test {
namespace {

using features::ECompetitionUiState;
using features::UiLeaderboardController;
using features::UiStreamerCompetitionScreen;
using shell::ECompetitionState;

constexpr shell::ScreenType kPopup = shell::ScreenType::Of<UiStreamerCompetitionScreen>();

// One shipped launch with the competition's pieces at hand.
class CompetitionFlow {
public:
    explicit CompetitionFlow(const std::filesystem::path& folder) : run(folder), launch(run.launch) {}

    bool Start() {
        if (!Started(launch)) return false;
        return true;
    }
    GameContext& Context() { return launch.startup->Context(); }
    features::StreamerCompetitionService& Service() { return Context().Services().Get<features::StreamerCompetitionService>(); }
    shell::ScreensService& Screens() { return Context().Services().Get<shell::ScreensService>(); }
    plix::PlixSignalsContext& Signals() { return Context().PlixSignals(); }
    UiStreamerCompetitionScreen& Popup() { return launch.ui->Get<UiStreamerCompetitionScreen>(); }
    UiLeaderboardController& List() { return Popup()._leaderboardController.Require(); }
    features::UiStreamerCompetitionIcon& Icon() {
        return launch.game->MainPanels().BotPanel.Require().GetIcon<features::UiStreamerCompetitionIcon>(
            shell::EIconId::StreamerCompetition);
    }
    shell::ModelStreamerCompetition& Model() { return *Context().Models().Game->ModelStreamerCompetition; }

    // The first competition offered, started with the popup's button; the popup stays shown.
    ::testing::AssertionResult StartActive() {
        Signals().Get<features::CreateFirstCompetitionCmd>().Add();
        if (!launch.host.StepUntil([&] { return Service().GetState() == ECompetitionState::Start && Popup().IsShown(); }, 600))
            return ::testing::AssertionFailure() << "the first competition was not offered";
        Click(Popup()._btnStart);
        launch.host.StepFrames(2);
        if (Service().GetState() != ECompetitionState::Active) return ::testing::AssertionFailure() << "not started";
        return ::testing::AssertionSuccess();
    }
    void HidePopup() {
        Signals().Get<shell::ScreenHideCmd>().Add().ScreenType = kPopup;
        launch.host.StepUntil([&] { return Screens().ShownScreenType().IsNull(); }, 120);
    }
    void TapIcon() { Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition; }

    ShippedLaunch run;
    StartupLaunch& launch;
};

// The player's row is scrolled to once the frame's layout is done, within the scroll range;
// a row gone by then is warned about and not scrolled to.
TEST(CompetitionScreenFlowTest, TheScrollToThePlayerWaitsForTheFrameEndStaysInRangeAndWarnsWithoutTheRow) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    // The popup up with no competition running (nothing redraws it), its active view drawn
    // from the test's hundred competitors.
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return !flow.Screens().IsScreenShowIgnoring(shell::ScreenType{}); }, 3600));
    ASSERT_TRUE(flow.Screens().ShownScreenType().IsNull()) << flow.Screens().ShownScreenType().Name();
    flow.Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = kPopup;
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Popup().IsShown(); }, 120));
    flow.launch.host.StepFrames(30);
    UiLeaderboardController& list = flow.List();
    ui::UiScrollView& scroll = list._scrollView.Require();
    std::vector<shell::CompetitorData> competitors(100);
    for (int i = 0; i < 100; ++i) {
        shell::CompetitorData& c = competitors[static_cast<std::size_t>(i)];
        c.ID = i;
        c.Position = i + 1;
        c.Name = "N" + std::to_string(i);
    }
    const auto scrollTo = [&](int place) {
        for (shell::CompetitorData& c : competitors) c.IsPlayer = c.Position == place;
        flow.launch.host.StepFrames(40);  // past the half-second throttle
        flow.Popup().SetData(ECompetitionUiState::Active, place, 0, {}, competitors, 1, false, true, nullptr);
    };

    // A row in the middle: brought to the top of the view.
    scrollTo(50);
    ASSERT_EQ(list.RowCount(), 100u);
    const float start = scroll.ContentPosY();
    const float rowY = list.PlayerItem()->GetRectTransform()->AnchoredPosition().y;
    ASSERT_LT(rowY, 0.0f);
    EXPECT_EQ(scroll.ContentPosY(), start) << "no scroll before the frame's end";
    // A rebuild within the half second, asking for the last row, is dropped with its scroll.
    flow.launch.host.StepFrames(10);
    for (shell::CompetitorData& c : competitors) c.IsPlayer = c.Position == 100;
    flow.Popup().SetData(ECompetitionUiState::Active, 100, 0, {}, competitors, 1, false, true, nullptr);
    EXPECT_EQ(list.PlayerItem()->CompetitorID, 49);
    flow.launch.host.StepFrames(90);
    EXPECT_NEAR(scroll.ContentPosY(), -rowY, 1.0f);
    ASSERT_GT(scroll.ContentMaxPos(), -rowY);

    // The last row: as far as the content goes, not past it.
    scrollTo(100);
    const float lastY = list.PlayerItem()->GetRectTransform()->AnchoredPosition().y;
    flow.launch.host.StepFrames(90);
    EXPECT_LT(scroll.ContentMaxPos(), -lastY) << "the last row cannot reach the top";
    EXPECT_NEAR(scroll.ContentPosY(), scroll.ContentMaxPos(), 1.0f);

    // The first: back up to its row.
    scrollTo(1);
    const float firstY = list.PlayerItem()->GetRectTransform()->AnchoredPosition().y;
    flow.launch.host.StepFrames(90);
    EXPECT_NEAR(scroll.ContentPosY(), -firstY, 1.0f);
    EXPECT_GE(scroll.ContentPosY(), scroll.ContentMinPos());

    // The rows destroyed in the same frame: a warning, no scroll.
    platform::ConsoleRecorder console;
    scrollTo(50);
    list.ResetLeaderboard();
    const float before = scroll.ContentPosY();
    flow.launch.host.StepFrames(90);
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Warning),
              std::vector<std::string>{"Cannot scroll to player - player item not found"});
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Error), std::vector<std::string>{});
    EXPECT_EQ(scroll.ContentPosY(), before);
}

// An icon tap draws the popup, scrolled to the player, before it opens: in a launch that has
// not shown it yet (the competition running from the save), the player's last row is in view
// once the popup shows (the range is the hidden popup's, a few pixels short), nothing logged.
TEST(CompetitionScreenFlowTest, AnIconTapInARunningCompetitionScrollsToThePlayerOnceThePopupShows) {
    tapcast::testing::TempDir dir;
    {
        CompetitionFlow first(dir.path());
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(first.StartActive());
        first.launch.startup->OnApplicationQuit();
    }
    Troubles troubles;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    ASSERT_EQ(flow.Service().GetState(), ECompetitionState::Active);
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return !flow.Screens().IsScreenShowIgnoring(shell::ScreenType{}); }, 3600));
    EXPECT_TRUE(flow.Icon().Owner().ActiveSelf()) << "shown at init";
    ASSERT_TRUE(flow.Screens().ShownScreenType().IsNull()) << flow.Screens().ShownScreenType().Name();
    // Every bot far ahead: the player is last at the next tick.
    flow.Context().Models().Game->Subs += 1;
    for (shell::CompetitorData& c : flow.Model().Competitors)
        if (!c.IsPlayer) c.Progress += 1e6f;
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Service().GetPlayerPosition() == 100; }, 300));

    flow.TapIcon();
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Popup().IsShown(); }, 60));
    ui::UiScrollView& scroll = flow.List()._scrollView.Require();
    flow.launch.host.StepFrames(90);
    const platform::scene::RectTransform& row = *flow.List().PlayerItem()->GetRectTransform();
    const float rowTop = -row.AnchoredPosition().y;
    EXPECT_GT(scroll.ContentPosY(), 0.0f) << "scrolled down";
    EXPECT_LE(scroll.ContentPosY(), rowTop);
    EXPECT_GT(scroll.ContentPosY() + scroll.ViewportHeight(), rowTop + row.Height() / 2) << "the player's row is in view";
    EXPECT_EQ(troubles.Of(flow.launch), std::vector<std::string>{});
}

// The timers' coloured text, and the active timer's pulse: up to 1.02 in 0.2 s easing out,
// back to 1 in the next 0.2 s.
TEST(CompetitionScreenFlowTest, TheTimersAreColouredAndTheActiveOnePulsesAndComesBack) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    UiStreamerCompetitionScreen& popup = flow.Popup();
    platform::scene::SceneObject& holder = popup._timerActiveObj.Require();
    ASSERT_EQ(holder.GetTransform().LocalScale().x, 1.0f);
    popup.SetTimerUntilEnd(3725);
    for (platform::scene::Ref<ui::UiTimer>* timer : {&popup._timerStart, &popup._timerActive}) {
        const std::string text = timer->Require().Owner().GetComponent<platform::scene::Label>()->Text();
        EXPECT_TRUE(text.starts_with("<color=#000000>")) << text;
        EXPECT_NE(text.find("</color><color=#FFFFFF>"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("</color>")) << text;
    }
    std::vector<float> scales;
    for (int i = 0; i < 30; ++i) {
        flow.launch.host.Step();
        scales.push_back(holder.GetTransform().LocalScale().x);
    }
    const auto peak = std::max_element(scales.begin(), scales.end());
    EXPECT_NEAR(*peak, 1.02f, 1e-4f);
    EXPECT_NEAR(static_cast<double>(peak - scales.begin() + 1) / 60, 0.2, 2.0 / 60) << "the peak at 0.2 s";
    EXPECT_NEAR(scales[5], 1.015f, 2e-3f) << "out-quad: three quarters of the way at half the time";
    EXPECT_FLOAT_EQ(scales.back(), 1.0f) << "back to 1 after 0.4 s";
    EXPECT_TRUE(std::is_sorted(scales.begin(), peak + 1));
}

// The end view: one reward in the single layout, two in the double one; with none the
// pictures and texts are emptied, and nothing flies.
TEST(CompetitionScreenFlowTest, TheEndViewShowsOneOrTwoRewardsAndEmptiesThemForNone) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    UiStreamerCompetitionScreen& popup = flow.Popup();
    const auto& icons = *flow.Context().Assets().RewardsSprites;
    const std::vector<shell::CompetitorData> none;
    const auto end = [&](int place, float subs, std::vector<features::SimpleRewardItem> rewards) {
        popup.SetData(ECompetitionUiState::End, place, subs, rewards, none, 3, false, false, nullptr);
    };

    end(2, 1234.56f, {{shell::ESimpleRewardItemType::Gold, "70"}});
    EXPECT_EQ(popup._windowStateGroup->State(), static_cast<int>(ECompetitionUiState::End));
    EXPECT_EQ(popup._rewardsStateGroup->State(), 0);
    EXPECT_EQ(popup._rewardEndImg_1->Sprite(), icons.GetIcon(shell::ESimpleRewardItemType::Gold));
    EXPECT_EQ(popup._rewardEndTxt_1->Text(), "70");
    EXPECT_EQ(popup._completePlaceTxt->Text(), "2<sup>ND</sup>");
    EXPECT_EQ(popup._completeSubsTxt->Text(), "<sprite name=\"subs\">1.2K");
    ASSERT_EQ(popup.GetFlyingRewardItems().size(), 1u);
    EXPECT_EQ(popup.GetFlyingRewardItems()[0].Sprite, icons.GetIcon(shell::ESimpleRewardItemType::Gold));
    EXPECT_EQ(popup.GetFlyingRewardItems()[0].Type, shell::ESimpleRewardItemType::Gold);

    end(3, 40, {{shell::ESimpleRewardItemType::Gold, "50"}, {shell::ESimpleRewardItemType::Money, "x2"}});
    EXPECT_EQ(popup._rewardsStateGroup->State(), 1);
    EXPECT_EQ(popup._rewardEndTxt_2_1->Text(), "50");
    EXPECT_EQ(popup._rewardEndTxt_2_2->Text(), "x2");
    EXPECT_EQ(popup._rewardEndImg_2_2->Sprite(), icons.GetIcon(shell::ESimpleRewardItemType::Money));
    EXPECT_EQ(popup._completeSubsTxt->Text(), "<sprite name=\"subs\">40");
    const std::vector<ui::FlyingRewardItem>* list = &popup.GetFlyingRewardItems();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].Type, shell::ESimpleRewardItemType::Money);

    end(60, 0.5f, {});
    for (const auto* image : {&popup._rewardEndImg_1, &popup._rewardEndImg_2_1, &popup._rewardEndImg_2_2})
        EXPECT_EQ(image->Require().Sprite(), "") << "no earlier prize stays promised";
    for (const auto* text : {&popup._rewardEndTxt_1, &popup._rewardEndTxt_2_1, &popup._rewardEndTxt_2_2})
        EXPECT_EQ(text->Require().Text(), "");
    EXPECT_TRUE(popup.GetFlyingRewardItems().empty());
    EXPECT_EQ(&popup.GetFlyingRewardItems(), list) << "one list, reused";
}

// A state event into Start clears the service's place-reward cache before the redraw, and a
// relocation while the active view is set hands the new area's place rewards to the list.
TEST(CompetitionScreenFlowTest, AStartClearsTheRewardsCacheAndARelocationHandsTheListNewRewards) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.StartActive());
    features::RewardsService& rewards = flow.Context().Services().Get<features::RewardsService>();
    ASSERT_EQ(flow.Service().GetLeaderboardRewardsMap(rewards).count(1), 1u) << "cached for this competition";

    // The model's place 1 loses its rewards; the cache still has them until a Start event.
    flow.Model().RewardsMappedByPosition.erase(1);
    EXPECT_EQ(flow.Service().GetLeaderboardRewardsMap(rewards).count(1), 1u);
    flow.Signals().Get<features::CompetitionStateChangedEvent>().Add().State = ECompetitionState::Start;
    flow.launch.host.Step();
    EXPECT_EQ(flow.Service().GetLeaderboardRewardsMap(rewards).count(1), 0u) << "the Start event cleared the cache";

    // The list holds rewards the service does not give; a relocation hands the service's over.
    UiLeaderboardController& list = flow.List();
    UiLeaderboardController::RewardItemsMap stale;
    stale[2] = {{shell::ESimpleRewardItemType::Gold, "stale"}};
    list.InitializePositionRewards(&stale, flow.Context().Assets().RewardsSprites.get());
    ASSERT_EQ(list.PositionRewardsMap()->at(2).RewardIconTop3_1_Txt, "stale");
    flow.Signals().Get<shell::AreaRelocatedEvent>().Add();  // as the relocation raises it
    flow.launch.host.StepFrames(2);
    ASSERT_EQ(flow.Service().GetState(), ECompetitionState::Active);
    ASSERT_TRUE(list.PositionRewardsMap().has_value());
    const auto& given = flow.Service().GetLeaderboardRewardsMap(rewards);
    ASSERT_EQ(given.count(2), 1u);
    EXPECT_EQ(list.PositionRewardsMap()->at(2).RewardIconTop3_1_Txt, given.at(2).front().RewardText);
    EXPECT_EQ(list.PositionRewardsMap()->size(), given.size());
}

// Ticks redraw only a shown popup. A tap on the icon under another screen redraws the
// popup's data and sets the source, but the popup waits; the icon's place follows its
// event at once.
TEST(CompetitionScreenFlowTest, TicksRedrawAShownPopupAndATapUnderAnotherScreenRedrawsWithoutOpening) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.StartActive());
    // The competition's ticks redraw the popup while it shows, and never while it is hidden.
    flow.List().ResetLeaderboard();
    flow.launch.host.StepFrames(150);
    EXPECT_EQ(flow.List().RowCount(), 100u) << "a tick redrew the shown popup";
    flow.HidePopup();
    flow.List().ResetLeaderboard();
    flow.launch.host.StepFrames(150);
    ASSERT_EQ(flow.List().RowCount(), 0u) << "a tick redrew the hidden popup";
    const shell::ScreenType shop = shell::ScreenType::Of<features::UiDonateShopScreen>();
    flow.Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = shop;
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Screens().ShownScreenType() == shop; }, 120));
    flow.launch.host.StepFrames(40);
    flow.Model().CompetitionSource = shell::ECompetitionSource::PopUp;

    flow.TapIcon();
    flow.launch.host.StepFrames(3);
    EXPECT_EQ(flow.List().RowCount(), 100u) << "the data was redrawn";
    EXPECT_EQ(flow.Model().CompetitionSource, shell::ECompetitionSource::MainMenu);
    EXPECT_EQ(flow.Screens().ShownScreenType(), shop);
    flow.Signals().Get<shell::ScreenHideCmd>().Add().ScreenType = shop;
    flow.launch.host.StepFrames(60);
    EXPECT_FALSE(flow.Popup().IsShown()) << "the tap asked only for its next frame";

    flow.Signals().Get<features::CompetitionPlayerPositionChangedEvent>().Add().PlayerPosition = 7;
    flow.launch.host.Step();
    EXPECT_EQ(flow.Icon()._positionText->Text(), "#7");
}

// The cooldown reached while the popup shows closes it without drawing it first.
TEST(CompetitionScreenFlowTest, TheCooldownClosesAShownPopupWithoutRedrawingIt) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.StartActive());
    flow.Model().SecsUntilEnd = 1;
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Service().GetState() == ECompetitionState::Ended; }, 300));
    flow.launch.host.StepFrames(2);
    ASSERT_TRUE(flow.Popup().IsShown());
    ASSERT_EQ(flow.Popup().CurrentState(), ECompetitionUiState::End);
    flow.Signals().Get<features::CompetitionEndCollectRewardCmd>().Add();  // claimed without the popup's buttons
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return flow.Service().GetState() == ECompetitionState::Cooldown; }, 60));
    ASSERT_TRUE(flow.launch.host.StepUntil([&] { return !flow.Popup().IsShown(); }, 60)) << "the popup stayed";
    EXPECT_EQ(flow.Popup().CurrentState(), ECompetitionUiState::End) << "closed as it was, not redrawn";
    EXPECT_TRUE(flow.launch.host.StepUntil([&] { return !flow.Icon().Owner().ActiveSelf(); }, 120)) << "the icon stayed";
}

// With the feature off, neither the icon's system nor the popup's reacts to anything.
TEST(CompetitionScreenFlowTest, WithTheFeatureOffNothingIsDrawnOrOpened) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    flow.launch.game->Modes().GetData(shell::EAbMode::Ab18Main).Configs.StreamerCompetition->IsEnabled = false;
    ASSERT_TRUE(flow.Start());
    flow.Model().CompetitionSource = shell::ECompetitionSource::PopUp;
    flow.TapIcon();
    flow.Signals().Get<features::CompetitionStateChangedEvent>().Add().State = ECompetitionState::Active;
    flow.launch.host.StepFrames(60);
    EXPECT_FALSE(flow.Popup().IsShown());
    EXPECT_EQ(flow.Popup().CurrentState(), ECompetitionUiState::Start) << "not drawn";
    EXPECT_EQ(flow.List().RowCount(), 0u);
    EXPECT_EQ(flow.Model().CompetitionSource, shell::ECompetitionSource::PopUp);
    EXPECT_FALSE(flow.Icon().Owner().ActiveSelf());
}

// The list's own faults, each in its line: no context, a row template without the row
// component (its copy destroyed).
TEST(CompetitionScreenFlowTest, TheListLogsANullContextAndARowTemplateWithoutItsComponent) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    UiLeaderboardController& list = flow.List();
    platform::ConsoleRecorder console;
    list.Init(nullptr);
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Error),
              std::vector<std::string>{"Cannot initialize UiLeaderboardController with null context"});
    console.Clear();

    platform::scene::SceneObject& content = list._leaderboardContent.Require().Owner();
    const std::size_t children = content.ChildCount();
    const platform::scene::Ref<platform::scene::SceneObject> rowTemplate = list._rowTemplate;
    list._rowTemplate = &flow.Popup()._timerStartObj.Require();  // an object without a row
    std::vector<shell::CompetitorData> two(2);
    two[1].ID = 1;
    two[1].Position = 2;
    list.UpdateLeaderboard(&two, false, false);
    list._rowTemplate = rowTemplate;
    EXPECT_EQ(console.Texts(platform::ConsoleKind::Error),
              std::vector<std::string>{"UiLeaderboardController: the row template has no UiLeaderboardItem"})
        << "logged once for the rebuild";
    EXPECT_EQ(list.RowCount(), 0u);
    flow.launch.host.Step();
    EXPECT_EQ(content.ChildCount(), children) << "the copy was destroyed";
}

// The icon as each saved state leaves it at the next launch: shown with time and place in
// Start and Active, with the badge alone in Ended, hidden in Cooldown.
TEST(CompetitionScreenFlowTest, TheIconAtInitFollowsTheSavedState) {
    struct Case {
        ECompetitionState state;
        bool shown;
        bool timeAndPlace;
    };
    const Case cases[] = {{ECompetitionState::Start, true, true},
                          {ECompetitionState::Active, true, true},
                          {ECompetitionState::Ended, true, false},
                          {ECompetitionState::Cooldown, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        tapcast::testing::TempDir dir;
        {
            CompetitionFlow first(dir.path());
            ASSERT_TRUE(first.Start());
            first.Signals().Get<features::CreateFirstCompetitionCmd>().Add();
            ASSERT_TRUE(first.launch.host.StepUntil([&] { return first.Service().GetState() == ECompetitionState::Start; }, 600));
            if (c.state != ECompetitionState::Start) {
                first.Signals().Get<features::StartCompetitionCmd>().Add();
                ASSERT_TRUE(first.launch.host.StepUntil([&] { return first.Service().GetState() == ECompetitionState::Active; }, 60));
            }
            if (c.state == ECompetitionState::Ended || c.state == ECompetitionState::Cooldown) {
                first.Model().SecsUntilEnd = 1;
                ASSERT_TRUE(first.launch.host.StepUntil([&] { return first.Service().GetState() == ECompetitionState::Ended; }, 300));
            }
            if (c.state == ECompetitionState::Cooldown) {
                first.Signals().Get<features::CompetitionEndCollectRewardCmd>().Add();
                ASSERT_TRUE(first.launch.host.StepUntil([&] { return first.Service().GetState() == ECompetitionState::Cooldown; }, 60));
            }
            first.launch.startup->OnApplicationQuit();
        }
        CompetitionFlow flow(dir.path());
        ASSERT_TRUE(flow.Start());
        ASSERT_EQ(flow.Service().GetState(), c.state);
        features::UiStreamerCompetitionIcon& icon = flow.Icon();
        EXPECT_EQ(icon.Owner().ActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(icon._timerObj->ActiveSelf(), c.timeAndPlace);
        EXPECT_EQ(icon._positionObj->ActiveSelf(), c.timeAndPlace);
        EXPECT_EQ(icon._indicator->Owner().ActiveInHierarchy(), !c.timeAndPlace) << "the badge in Ended alone";
    }
}

// The icon's time is redrawn once a second of frame time, not every frame; a tap while the
// popup shows redraws it behind the state-change animation (shrunk, redrawn, grown back).
TEST(CompetitionScreenFlowTest, TheIconsTimeMovesOnceASecondAndATapOnAShownPopupAnimatesItsRedraw) {
    tapcast::testing::TempDir dir;
    CompetitionFlow flow(dir.path());
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(flow.StartActive());
    const platform::scene::Label& time = *flow.Icon()._timer->Owner().GetComponent<platform::scene::Label>();
    const auto changed = [&](const std::string& before) { return time.Text() != before; };
    flow.launch.host.StepFrames(5);
    const std::string before = time.Text();
    flow.Model().SecsUntilEnd = 5000;  // 01:23:20 left from now on
    int frames = 0;
    while (!changed(before) && frames < 120) {
        flow.launch.host.Step();
        ++frames;
    }
    EXPECT_TRUE(changed(before)) << "the time never moved";
    EXPECT_GT(frames, 1) << "moved at once, not on the once-a-second redraw";
    EXPECT_LE(frames, 61);

    auto* animator = flow.Popup().Owner().GetComponent<ui::UiStateChangeAnimator>();
    ASSERT_NE(animator, nullptr);
    const platform::scene::RectTransform& window = animator->popupTransform.Require();
    flow.launch.host.StepFrames(60);
    ASSERT_FLOAT_EQ(window.LocalScale().x, 1.0f);
    flow.TapIcon();
    float smallest = 1;
    for (int i = 0; i < 60; ++i) {
        flow.launch.host.Step();
        smallest = std::min(smallest, window.LocalScale().x);
        EXPECT_TRUE(flow.Popup().IsShown());
    }
    EXPECT_LT(smallest, 0.2f) << "not redrawn behind the shrink";
    EXPECT_FLOAT_EQ(window.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace tapcast::root::test
