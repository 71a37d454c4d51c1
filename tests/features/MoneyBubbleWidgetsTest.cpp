// The bubble widgets on their own, in a scene with the tween engine on 1/100 s frames: the
// mover's glide, its slowing and its snap, the bubble's show, bar and miss, and the reward
// popup's rise and restart.

#include <gtest/gtest.h>

#include <cmath>

#include "features/money-bubble/UI/UiMoneyBubbleGold.h"
#include "features/money-bubble/UI/UiMoneyBubbleMover.h"
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"
#include "game/shell/texts/StrHelper.h"
#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {
namespace {

using platform::scene::SceneObject;
using platform::scene::Vector3;

// A fixed simulated delta makes each frame 0.01 s whatever the real time, so half a second is 50
// frames on any machine.
platform::FrameHostSettings HundredthFrames() {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = 0.01;
    return settings;
}

class MoneyBubbleWidgetsTest : public ::testing::Test {
protected:
    MoneyBubbleWidgetsTest() : host(HundredthFrames()), scene(host) {
        tweens.MakeCurrent();
        tweens.Attach(host);
    }
    // The engine leaves the host while both still exist; members are destroyed only after this
    // body has run.
    ~MoneyBubbleWidgetsTest() override { tweens.Detach(); }

    // Fills in by hand the fields the movement depends on. The start offset points straight up, so
    // the first glide changes y alone and its steps are easy to count.
    UiMoneyBubbleMover& Mover(float slowingDist) {
        SceneObject& object = scene.CreateUiObject("Bubble");
        auto& mover = object.AddComponent<UiMoneyBubbleMover>(random);
        mover._rt = object.GetRectTransform();
        mover._minPos = {-100, -100};
        mover._maxPos = {100, 100};
        mover._startOffset = {0, 100, 0};
        mover._slowingDist = slowingDist;
        mover._minSpeed = 1;
        mover._maxSpeed = 5;
        return mover;
    }
    void Run(double secs) {
        // The small margin absorbs rounding: if 50 frames add up to slightly less than 0.5, the
        // loop would otherwise run a 51st.
        const double end = host.Time() + secs - 1e-9;
        while (host.Time() < end) host.Step();
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::TweenEngine tweens;
    // A fixed seed makes the wandering targets the same in each run.
    platform::Random random{5};
};

TEST_F(MoneyBubbleWidgetsTest, TheMoverGlidesByItsOffsetAtFullSpeedSlowsNearTheTargetAndThenWanders) {
    UiMoneyBubbleMover& mover = Mover(20);
    mover.StartMoving({10, -50, 0});
    // The first target is the start plus the offset, -50 + 100 = 50, not a random point.
    EXPECT_EQ(mover.TargetPos, (Vector3{10, 50, 0}));
    EXPECT_EQ(mover.TargetDir, (Vector3{0, 1, 0}));
    // Far from the target, 5 a frame: 80 units in 16 steps.
    for (int i = 0; i < 16; ++i) mover.Step();
    // -50 + 16 x 5 = 30, exactly 20 from the target, where slowing begins.
    EXPECT_FLOAT_EQ(mover.CurrPos().y, 30);
    // Inside 20 the step shrinks linearly towards 1: at 20 it is 1 + 4 x 1 = 5, at 15 it is 4.
    mover.Step();
    EXPECT_FLOAT_EQ(mover.CurrPos().y, 35);
    mover.Step();
    EXPECT_FLOAT_EQ(mover.CurrPos().y, 39);
    float previous = 4;
    // From 39 the distance is 11, so the next step is 1 + 4 x 11 / 20 = 3.2. The step that lands
    // also chooses a new target, and what is left may be shorter than the minimum speed, so it
    // must leave the loop before the step limits are checked.
    while (mover.CurrPos().y < 50 && mover.TargetPos.y == 50) {
        const float before = mover.CurrPos().y;
        mover.Step();
        const float step = mover.CurrPos().y - before;
        if (mover.TargetPos.y != 50) break;  // the snap, then the next target
        EXPECT_LE(step, previous + 1e-4f);
        EXPECT_GE(step, 1 - 1e-4f);
        previous = step;
    }
    EXPECT_FLOAT_EQ(mover.CurrPos().y, 50);
    // Then it wanders to points of the rectangle.
    for (int target = 0; target < 5; ++target) {
        EXPECT_GE(mover.TargetPos.x, -100);
        EXPECT_LE(mover.TargetPos.x, 100);
        EXPECT_GE(mover.TargetPos.y, -100);
        EXPECT_LE(mover.TargetPos.y, 100);
        // A copy is needed because landing replaces TargetPos within the same step.
        const Vector3 aim = mover.TargetPos;
        // The limit only stops an endless loop: the square's diagonal is about 283, far less than
        // 1000 steps even at the minimum speed of 1.
        for (int i = 0; i < 1000 && mover.TargetPos == aim; ++i) mover.Step();
        EXPECT_EQ(mover.CurrPos(), aim);
    }
}

TEST_F(MoneyBubbleWidgetsTest, WithoutASlowingDistanceTheMoverKeepsFullSpeedUntilTheLastStepSnaps) {
    UiMoneyBubbleMover& mover = Mover(0);
    mover.StartMoving({0, 0, 0});
    for (int i = 0; i < 19; ++i) mover.Step();
    // 19 steps of 5 make 95; with slowing, the last 20 units would have taken more steps.
    EXPECT_FLOAT_EQ(mover.CurrPos().y, 95);
    mover.Step();  // 5 left: the step does not overshoot, it lands
    EXPECT_EQ(mover.CurrPos(), (Vector3{0, 100, 0}));
    EXPECT_NE(mover.TargetPos, (Vector3{0, 100, 0}));
    // It moves only while moving, once per frame whatever the frame's length.
    mover.StopMoving();
    // This goes through a host frame instead of calling Step() directly, to show that a stopped
    // mover stays put when frames run.
    host.Step();
    EXPECT_EQ(mover.CurrPos(), (Vector3{0, 100, 0}));
}

TEST_F(MoneyBubbleWidgetsTest, ABubbleShowsWithItsBarPulsesAndAMissScalesItAwayButNotWhenItIsInactive) {
    SceneObject& object = scene.CreateUiObject("Gold");
    auto& gold = object.AddComponent<UiMoneyBubbleGold>();
    auto& mover = object.AddComponent<UiMoneyBubbleMover>(random);
    mover._rt = object.GetRectTransform();
    mover._maxSpeed = 1;
    gold._mover = &mover;
    // The bubble and its spawner have to share one mover, so that placing the bubble and moving it
    // act on the same object.
    gold._spawner._mover = &mover;
    gold._spawner._tripodSpawnPoint = {3, 4};
    SceneObject& bar = scene.CreateUiObject("Bar", &object);
    auto& filler = scene.CreateUiObject("Filler", &bar).AddComponent<platform::scene::Image>();
    gold._barGO = &bar;
    gold._filler = &filler;
    object.SetActive(false);

    // Inactive: a miss (and the free step of the panels) starts nothing.
    gold.MissBubble();
    gold.Free();
    EXPECT_FALSE(gold.CurrentTween().IsActive());

    gold.ShowBubble();
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_TRUE(bar.ActiveInHierarchy());
    EXPECT_EQ(gold.Position(), (Vector3{3, 4, 0}));  // no screen helper: the point as it is
    // The scale is 0 before any frame has run, so the bubble cannot flash at full size.
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0);
    Run(0.5);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1, 1e-4);
    Run(0.84);
    // At 1.34 s the pulse is near its peak of 1.1; the wider tolerance allows for not hitting the
    // peak exactly.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.1f, 0.02);
    gold.SyncTimeProgress(0.25f);
    EXPECT_FLOAT_EQ(filler.FillAmount(), 0.25f);

    gold.MissBubble();
    // Movement stops at once, while the object stays active until the shrinking ends.
    EXPECT_FALSE(mover.IsMoving);
    // 0.49 s and then 0.52 s bracket the half second of shrinking: still active before it,
    // inactive after it.
    Run(0.49);
    EXPECT_TRUE(object.ActiveInHierarchy());
    Run(0.03);
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0, 1e-4);
    EXPECT_FALSE(gold.CurrentTween().IsActive());
}

TEST_F(MoneyBubbleWidgetsTest, ThePopupRisesAndFadesAndANewOneStartsOverAtItsPlace) {
    SceneObject& object = scene.CreateUiObject("Popup");
    auto& popup = object.AddComponent<UiMoneyBubbleReward>();
    SceneObject& textObject = scene.CreateUiObject("Text", &object);
    auto& label = textObject.AddComponent<platform::scene::Label>();
    // The label starts opaque, so the alpha of 0 checked below must come from ShowReward itself.
    label.SetColor({1, 1, 1, 1});
    popup._rt = object.GetRectTransform();
    popup._textRectTransform = textObject.GetRectTransform();
    popup._rewardText = &label;
    object.SetActive(false);

    popup.ShowReward({10, 20, 0}, {shell::ERewardDisplayId::Gold, 1500});
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_EQ(label.Text(), std::string(shell::StrHelper::GoldIcon) + "1.5K");
    EXPECT_EQ(object.GetRectTransform()->AnchoredPosition().x, 10);
    EXPECT_EQ(object.GetRectTransform()->AnchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(label.Alpha(), 0);
    Run(0.25);
    EXPECT_NEAR(label.Alpha(), 1, 1e-4);
    // The checks fall at 0.25, 1.10 and 1.35 s: faded in, still opaque, faded out.
    Run(0.85);
    EXPECT_NEAR(label.Alpha(), 1, 1e-4);
    Run(0.25);
    EXPECT_NEAR(label.Alpha(), 0, 1e-4);
    // The rise moves the text inside the popup, so the popup's own position can hold the place it
    // was given.
    EXPECT_NEAR(textObject.GetRectTransform()->AnchoredPosition().y, 250, 1e-3);
    // Hiding comes after the fade, so one more frame is run before the check.
    host.Step();
    EXPECT_FALSE(object.ActiveInHierarchy());

    // A second popup during one starts from the start at its own place, with its own text.
    popup.ShowReward({0, 0, 0}, {shell::ERewardDisplayId::Money, 7});
    Run(0.6);
    popup.ShowReward({-30, 40, 0}, {shell::ERewardDisplayId::Subs, 9});
    // Subs gives an empty text here, so the first popup's text must be cleared and not left
    // standing.
    EXPECT_EQ(label.Text(), "");
    EXPECT_EQ(object.GetRectTransform()->AnchoredPosition().x, -30);
    EXPECT_FLOAT_EQ(textObject.GetRectTransform()->AnchoredPosition().y, 0);
    // This is 1.6 s after the first popup began, past its 1.35 s. Had its animation lived on, it
    // would have hidden the object by now.
    Run(1.0);
    EXPECT_TRUE(object.ActiveInHierarchy());
    // 1.36 s after the restart: the full 1.35 s and one frame for hiding.
    Run(0.36);
    EXPECT_FALSE(object.ActiveInHierarchy());
}

}  // namespace
}  // namespace tapcast::features
