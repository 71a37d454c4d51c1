// The HUD's tasks panel over the game's own scene and shipped data, driven by the real Main
// group frame by frame: the badge counts the completed tasks, a completion pulses the button
// and slides out the short list (completed slots first) for 6 s, a later completion moves the
// hide, the button pulses every 10 s while a reward waits, opening the tasks screen takes the
// list away unless a completion comes in the same frame, and the badge keeps a rewarded task
// until its slot gets the next one. The three slots are seeded with targets no play reaches,
// so only the test completes them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/TasksHelper.h"
#include "features/tasks/UI/UiTasksPanel.h"
#include "features/tasks/UI/UiTasksPanelAnim.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/UiMainPanelShower.h"

namespace tapcast::root::test {
namespace {

using features::TasksService;
using features::UiTasksPanel;
using features::UiTasksPanelAnim;

constexpr float kUnreachable = 1e30f;

class TasksPanelSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        launch = std::make_unique<StartupLaunch>(dir.path());
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
        const auto& screens = Context().Services().Get<shell::ScreensService>();
        ASSERT_TRUE(launch->host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 60));
        tasks = &Context().Services().Get<TasksService>();
        for (int slot = 0; slot < tasks->SlotsCount(); ++slot) {
            ASSERT_TRUE(tasks->IsSlotFilled(slot));
            ASSERT_FALSE(tasks->IsCompleted(slot)) << "a fresh game starts with no task done";
            Seed(slot);
        }
        Frames(1);
    }
    void TearDown() override { launch.reset(); }

    GameContext& Context() const { return launch->startup->Context(); }
    UiTasksPanel& Panel() const { return launch->game->MainPanels().TasksPanel.As<UiTasksPanel>(); }
    UiTasksPanelAnim& Anim() const { return Panel().Button.Require()._anim.Require(); }
    features::UiTasksScreen& Screen() const { return launch->ui->Get<features::UiTasksScreen>(); }
    int Badge() const { return Panel().Button.Require().Indicator(); }
    bool BadgeVisible() const { return Panel().Button.Require()._completedIndicator.Require().Owner().ActiveSelf(); }
    platform::scene::SceneObject& List() const { return Panel().ShortList.Require().Owner(); }
    float ButtonScaleY() const { return Anim()._buttonRT.Require().LocalScale().y; }
    double Now() const { return launch->host.Time(); }

    // A target no play reaches, with a money reward.
    void Seed(int slot) {
        shell::RewardMoneyFixed reward;
        reward.Amount = 100;
        tasks->SetTargProgressAndReward(slot, kUnreachable, reward);
    }
    void Frames(int n) { launch->host.StepFrames(static_cast<std::uint64_t>(n)); }
    void FramesUntil(double time) {
        while (Now() < time - 1e-9) Frames(1);
    }
    // Adds the completing progress between frames, for the next frame (without stepping).
    void QueueComplete(int slot) {
        auto& cmd = Context().PlixSignals().Get<features::TaskChangeProgressCmd>().Add();
        cmd.Slot = slot;
        cmd.ProgressDelta = kUnreachable;
    }
    // Completes the slot in the next frame; returns that frame's time.
    double Complete(int slot) {
        QueueComplete(slot);
        Frames(1);
        EXPECT_TRUE(tasks->IsCompleted(slot));
        return Now();
    }
    // Opens the tasks screen in the next frame.
    void OpenScreen() {
        Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiTasksScreen>();
        Frames(1);
        ASSERT_TRUE(Screen().IsShown());
    }
    // Whether short entry i describes the slot's task (its value in the kind's text).
    bool ListShows(std::size_t i, int slot) const {
        const std::string value = features::TasksHelper::GetTaskDescription(
            tasks->GetTaskType(slot), tasks->GetTargetProgress(slot), tasks->GetAdditionalInfoStuffId(slot),
            tasks->GetAdditionalInfoStuffType(slot));
        const std::string text = ListText(i);
        return !text.empty() && text.find(value) != std::string::npos;
    }
    std::string ListText(std::size_t i) const {
        return Panel().ShortList.Require()._items[i].Require()._textLocalize.Require().LastText();
    }
    bool ListMark(std::size_t i) const {
        return Panel().ShortList.Require()._items[i].Require()._completedGO.Require().ActiveSelf();
    }
    // The pulse's scale at 1/6, 1/3 and 5/12 s of its play, the frame it started being now.
    void ExpectPulseFromNow() {
        const platform::Tween& pulse = Anim().TweenPulse();
        ASSERT_TRUE(pulse.IsPlaying());
        const double start = Now() - pulse.Elapsed();
        const struct {
            double at;
            float scale;
        } kSteps[] = {{1.0 / 6, 0.9f}, {1.0 / 3, 1.05f}, {5.0 / 12, 1.f}};
        for (const auto& step : kSteps) {
            FramesUntil(start + step.at);
            SCOPED_TRACE(step.at);
            EXPECT_NEAR(ButtonScaleY(), step.scale, 0.01f);
        }
        Frames(1);
        EXPECT_FALSE(pulse.IsPlaying());
        EXPECT_FLOAT_EQ(ButtonScaleY(), 1.f);
    }

    tapcast::testing::TempDir dir;
    std::unique_ptr<StartupLaunch> launch;
    TasksService* tasks = nullptr;
};

TEST_F(TasksPanelSceneTest, ACompletionCountsOnTheBadgePulsesAndShowsTheListForSixSeconds) {
    // Slid in with the other main panels once the opening switch ended.
    Frames(30);
    ui::UiMainPanelShower& shower = Panel()._shower.Require();
    EXPECT_EQ(shower.Shower().IsShown(), std::optional<bool>(true));
    EXPECT_NEAR(shower.RT().AnchoredPosition().x, 22, 0.5f);
    EXPECT_EQ(Badge(), 0);
    EXPECT_FALSE(BadgeVisible()) << "no badge at 0";
    EXPECT_FALSE(List().ActiveSelf());
    EXPECT_FALSE(Anim().IsShown);
    // No reward waits: no pulse on the 10 s beat.
    Frames(60 * 11);
    EXPECT_FALSE(Anim().TweenPulse().IsPlaying());

    const double at = Complete(1);
    EXPECT_EQ(Badge(), 1);
    EXPECT_TRUE(BadgeVisible());
    EXPECT_TRUE(List().ActiveSelf());
    EXPECT_TRUE(Anim().IsShown);
    // The completed slot first, then the lowest other one.
    EXPECT_TRUE(ListShows(0, 1)) << ListText(0);
    EXPECT_TRUE(ListMark(0));
    EXPECT_TRUE(ListShows(1, 0)) << ListText(1);
    EXPECT_FALSE(ListMark(1));
    ExpectPulseFromNow();
    // Slid out: a wait, then the slide to 0.
    FramesUntil(at + 0.75 + 0.02);
    EXPECT_NEAR(Anim()._listRT.Require().AnchoredPosition().x, 0, 0.5f);

    // 6 s later it slides back and is deactivated at its start.
    FramesUntil(at + 6 - 0.02);
    EXPECT_FALSE(Anim().TweenListShow().IsBackwards());
    FramesUntil(at + 6);
    Frames(1);
    EXPECT_TRUE(Anim().TweenListShow().IsBackwards());
    EXPECT_TRUE(Anim().IsShown) << "still shown while it slides back";
    FramesUntil(at + 6 + 0.75 + 0.05);
    EXPECT_FALSE(Anim().IsShown);
    EXPECT_FALSE(List().ActiveSelf());
    EXPECT_NEAR(Anim()._listRT.Require().AnchoredPosition().x, Anim()._listHiddenPosX, 0.5f);

    // While the reward waits the button pulses every 10 s after the completion.
    FramesUntil(at + 10 - 0.02);
    EXPECT_FALSE(Anim().TweenPulse().IsPlaying());
    FramesUntil(at + 10);
    if (!Anim().TweenPulse().IsPlaying()) Frames(1);
    ExpectPulseFromNow();
    FramesUntil(at + 20);
    if (!Anim().TweenPulse().IsPlaying()) Frames(1);
    EXPECT_TRUE(Anim().TweenPulse().IsPlaying());
}

TEST_F(TasksPanelSceneTest, TwoCompletedSlotsFillTheListAndASecondCompletionMovesTheHide) {
    const double first = Complete(2);
    FramesUntil(first + 3);
    const double second = Complete(0);
    EXPECT_EQ(Badge(), 2);
    EXPECT_TRUE(ListShows(0, 0)) << ListText(0);
    EXPECT_TRUE(ListShows(1, 2)) << ListText(1);
    EXPECT_TRUE(ListMark(0));
    EXPECT_TRUE(ListMark(1));
    // Not hidden 6 s after the first, but 6 s after the second.
    FramesUntil(first + 6.5);
    EXPECT_FALSE(Anim().TweenListShow().IsBackwards());
    EXPECT_TRUE(List().ActiveSelf());
    FramesUntil(second + 6);
    Frames(1);
    EXPECT_TRUE(Anim().TweenListShow().IsBackwards());
}

TEST_F(TasksPanelSceneTest, ACompletionWhileTheListSlidesBackRefreshesItButDoesNotBringItBack) {
    const double at = Complete(0);
    FramesUntil(at + 6.2);
    ASSERT_TRUE(Anim().TweenListShow().IsBackwards());
    ASSERT_TRUE(Anim().IsShown);
    Complete(2);
    EXPECT_TRUE(ListShows(1, 2)) << ListText(1) << "refreshed";
    EXPECT_TRUE(ListMark(1));
    EXPECT_TRUE(Anim().TweenListShow().IsBackwards()) << "not brought back";
    FramesUntil(at + 7.2);
    EXPECT_FALSE(List().ActiveSelf());
    EXPECT_FALSE(Anim().IsShown);
    // The system's own hide, 6 s after the second completion, finds it hidden.
    Frames(60 * 7);
    EXPECT_FALSE(List().ActiveSelf());
}

TEST_F(TasksPanelSceneTest, OpeningTheScreenHidesTheListThatFrame) {
    Complete(0);
    Frames(60);
    ASSERT_TRUE(List().ActiveSelf());
    OpenScreen();
    EXPECT_TRUE(Anim().TweenListShow().IsBackwards());
}

TEST_F(TasksPanelSceneTest, ACompletionInTheFrameTheScreenOpensStillShowsTheListForSixSeconds) {
    Complete(0);
    Frames(60);
    ASSERT_TRUE(List().ActiveSelf());
    QueueComplete(1);
    OpenScreen();
    const double opened = Now();
    EXPECT_EQ(Badge(), 2);
    EXPECT_FALSE(Anim().TweenListShow().IsBackwards());
    FramesUntil(opened + 6 - 0.02);
    EXPECT_FALSE(Anim().TweenListShow().IsBackwards());
    FramesUntil(opened + 6);
    Frames(1);
    EXPECT_TRUE(Anim().TweenListShow().IsBackwards());
}

TEST_F(TasksPanelSceneTest, TheBadgeKeepsARewardedTaskUntilItsSlotGetsTheNextOne) {
    Complete(0);
    Complete(1);
    ASSERT_EQ(Badge(), 2);
    Context().PlixSignals().Get<features::TaskTakeRewardCmd>().Add().Slot = 0;
    bool renewed = false;
    for (int frame = 0; frame < 5 && !renewed; ++frame) {
        Frames(1);
        renewed = !tasks->IsCompleted(0);
        EXPECT_EQ(Badge(), renewed ? 1 : 2) << "frame " << frame;
    }
    EXPECT_TRUE(renewed);
    EXPECT_EQ(Badge(), tasks->GetCompletedTasksCount());
}

}  // namespace
}  // namespace tapcast::root::test
