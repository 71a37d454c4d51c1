// The badge's show and shake sequence, the countdown lock, element states and the switch.

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/signals/VibrationCmd.h"
#include "platform/random/Random.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/PointerEvents.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/widgets/UiButtonCountdownLock.h"
#include "ui/widgets/UiElementState.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiSwitchView.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;

// Steps four widgets through simulated frames and checks what a player would see: active objects,
// sprites, labels, played clips and button locks. Fixtures wire the widgets' public fields by hand
// to scene objects built in code. The badge and the lock depend on time, so their tests pick
// moments between changes; the element state and the switch change within the call. Taps are sent
// as a pointer down followed by a click, the path that reaches the callbacks given to Init.
sc::AnimationClipData Clip(const char* name, float duration) {
    sc::AnimationClipData clip;
    clip.name = name;
    clip.duration = duration;
    return clip;
}

// A badge with two short clips, 0.2 s to show and 0.3 s to shake, so that stepping 0.4 s outlasts
// either. It starts inactive, so the first Set has to bring it up.
class UiIndicatorTest : public ::testing::Test {
protected:
    UiIndicatorTest() {
        // A fixed seed makes the random part of the shake times repeat from run to run.
        platform::Random::Shared().Seed(11);
        anim.AddClip(Clip("show", 0.2f));
        anim.AddClip(Clip("shake", 0.3f));
        badge._anim = &anim;
        badge._text = &label;
        badge._rt = object.GetRectTransform();
        badge._animShow = "show";
        badge._animShake = "shake";
        badge._secsBetweenShakes = 1;
        object.SetActive(false);
    }
    double Now() const { return world.host.Time(); }

    UiWorld world{0.05};
    sc::SceneObject& object = world.Ui("badge");
    sc::ClipAnimation& anim = object.AddComponent<sc::ClipAnimation>();
    sc::Label& label = world.Ui("numb", &object).AddComponent<sc::Label>();
    UiIndicator& badge = object.AddComponent<UiIndicator>();
};

TEST_F(UiIndicatorTest, NumbersShowHideAndRepeatAsTheyShould) {
    badge.Set(3);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(anim.Enabled());
    EXPECT_EQ(anim.LastPlayed(), "show");
    EXPECT_EQ(label.Text(), "3");
    // The next shake is the set 1 s away plus a random part, so the tests check a range of 1 to
    // 1.5 s and not an exact time.
    EXPECT_GE(badge.NextShakeTime(), Now() + 1);
    EXPECT_LE(badge.NextShakeTime(), Now() + 1.5);
    const int plays = anim.PlayCount();

    // The same number again must not restart the animation.
    badge.Set(3);
    EXPECT_EQ(anim.PlayCount(), plays);

    badge.Set(0);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(anim.Enabled());

    badge.Set(1, true);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.Text(), "!");
    // Exactly one play more than before: neither the repeated 3 nor the hiding at 0 played a clip.
    EXPECT_EQ(anim.PlayCount(), plays + 1);
    EXPECT_EQ(anim.LastPlayed(), "show");

    // A negative number is stored and keeps the badge up, while the label still reads as before.
    badge.Set(-2);
    EXPECT_EQ(badge.Numb(), -2);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.Text(), "!");
    badge.Set(1);  // differs from the stored -2
    EXPECT_EQ(label.Text(), "1");
}

TEST_F(UiIndicatorTest, AShownBadgeShakesOnItsPaceAndRestsBetween) {
    badge.Set(5);
    // Read before stepping, because the time moves on once the shake has played.
    const double firstShake = badge.NextShakeTime();
    world.host.StepFor(0.4);  // the show clip ended: the clip component rests
    EXPECT_FALSE(anim.Enabled());
    EXPECT_EQ(anim.LastPlayed(), "show");
    world.host.StepUntil([&] { return anim.LastPlayed() == "shake"; }, 100);
    // The shake comes in the first frame at or after its time, so less than one 0.05 s frame late.
    // The tiny margin absorbs rounding in the summed frame times.
    EXPECT_GE(Now() + 1e-9, firstShake);
    EXPECT_LT(Now(), firstShake + 0.05 + 1e-9);
    EXPECT_TRUE(anim.Enabled());
    EXPECT_GE(badge.NextShakeTime(), Now() + 1 - 0.05);

    // A new number while shown shakes at the next fixed step.
    world.host.StepFor(0.4);
    // The 0.4 s above let the shake clip end, so the next play can only come from the new number.
    const int plays = anim.PlayCount();
    // Set does not play the clip itself while the badge is shown; the count rises only with the
    // next frame.
    badge.Set(6);
    EXPECT_EQ(anim.PlayCount(), plays);
    world.host.StepFrames(1);
    EXPECT_EQ(anim.PlayCount(), plays + 1);
    EXPECT_EQ(anim.LastPlayed(), "shake");
    EXPECT_EQ(label.Text(), "6");
}

// A locked button with its two sprites, a countdown label and an object shown only when unlocked.
// The label has its own object under the button, so it can be hidden while the button stays
// visible.
class CountdownLockTest : public ::testing::Test {
protected:
    CountdownLockTest() {
        lock._button = &button;
        lock._countDownText = &label;
        lock._enabledGO = &enabled;
        lock._spriteEnabled = "btn_on";
        lock._spriteDisabled = "btn_off";
        button.SetTargetGraphic(&image);
    }

    UiWorld world{0.25};
    sc::SceneObject& screen = world.Ui("restart");
    sc::SceneObject& buttonObject = world.Ui("later", &screen);
    sc::Image& image = buttonObject.AddComponent<sc::Image>();
    UiButton& button = buttonObject.AddComponent<UiButton>();
    sc::Label& label = world.Ui("count", &buttonObject).AddComponent<sc::Label>();
    sc::SceneObject& enabled = world.Ui("label_on", &buttonObject);
    UiButtonCountdownLock& lock = screen.AddComponent<UiButtonCountdownLock>();
};

TEST_F(CountdownLockTest, TheLabelCountsDownASecondApartThenTheButtonUnlocks) {
    int taps = 0;
    lock.Init(world.context, [&] { ++taps; }, 3);
    world.host.StepFrames(1);
    lock.OnScreenShown();
    EXPECT_EQ(image.Sprite(), "btn_off");
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(enabled.ActiveSelf());
    EXPECT_TRUE(label.Owner().ActiveSelf());
    // The times are waits, not clock times: the checks fall at 0.5, 1.5 and 2.5 s after the show,
    // in the middle of each second, away from the moments when the text changes.
    const struct {
        double at;
        const char* text;
    } steps[] = {{0.5, "3"}, {1.0, "2"}, {1.0, "1"}};
    for (const auto& s : steps) {
        world.host.StepFor(s.at);
        EXPECT_EQ(label.Text(), s.text);
        EXPECT_FALSE(button.Interactable());
    }
    // Now 3.5 s after the show, past the full 3 s.
    world.host.StepFor(1.0);
    EXPECT_EQ(image.Sprite(), "btn_on");
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(enabled.ActiveSelf());
    EXPECT_FALSE(label.Owner().ActiveSelf());
    EXPECT_FALSE(lock.IsCountingDown());

    sc::PointerEventData data;
    sc::pointer_events::SendPointerDown(buttonObject, data);
    sc::pointer_events::SendPointerClick(buttonObject, data);
    // The callback given to Init runs once for a down and click pair after the unlock.
    EXPECT_EQ(taps, 1);
}

TEST_F(CountdownLockTest, HidingStopsWhereItStandsAndTheNextShowStartsOver) {
    lock.Init(world.context, nullptr, 3);
    world.host.StepFrames(1);
    lock.OnScreenShown();
    world.host.StepFor(1.5);
    EXPECT_EQ(label.Text(), "2");
    lock.OnScreenHidden();
    // Only 1.5 s were left, so a countdown that kept running while hidden would have unlocked the
    // button by now.
    world.host.StepFor(3);
    EXPECT_EQ(label.Text(), "2");
    EXPECT_FALSE(button.Interactable());
    lock.OnScreenShown();
    EXPECT_EQ(label.Text(), "3");
    // A second countdown running beside the first would disturb the text and the unlock; the
    // restart leaves just one, done within the 3.5 s below.
    lock.OnScreenShown();  // again without a hide: still one countdown
    world.host.StepFor(3.5);
    EXPECT_TRUE(button.Interactable());

    // Without a callback the click does nothing.
    sc::PointerEventData data;
    sc::pointer_events::SendPointerDown(buttonObject, data);
    sc::pointer_events::SendPointerClick(buttonObject, data);
}

TEST_F(CountdownLockTest, ZeroSecondsUnlocksAtOnce) {
    // With nothing to count, the show goes straight to the unlocked look, without a frame in
    // between.
    lock.Init(world.context, nullptr, 0);
    world.host.StepFrames(1);
    lock.OnScreenShown();
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(image.Sprite(), "btn_on");
    EXPECT_FALSE(label.Owner().ActiveSelf());
}

TEST(UiElementStateTest, RulesFollowTheStateAndShortArraysFail) {
    UiWorld world;
    sc::SceneObject& row = world.Ui("row");
    sc::SceneObject& check = world.Ui("check", &row);
    auto& image = row.AddComponent<sc::Image>();
    auto& button = world.Ui("buy", &row).AddComponent<UiButton>();
    auto& element = row.AddComponent<UiElementState>();
    // There is no button rule yet, so the search finds nothing, even though a button exists below
    // the row.
    EXPECT_EQ(element.FindMainButton(), nullptr);

    auto& go = element.AddRule<RuleGO>();
    go._go = &check;
    // Each rule holds one entry per state, in the order Idle, Selected, Unable; Set uses the state
    // as an index into every rule's list.
    go._isActive = {false, true, false};
    auto& rb = element.AddRule<RuleButton>();
    rb._button = &button;
    rb._isInteractable = {true, true, false};
    auto& sprite = element.AddRule<RuleImageSprite>();
    sprite._image = &image;
    sprite._sprites = {"idle", "selected", "unable"};
    auto grey = std::make_shared<sc::Material>("grey");
    auto& material = element.AddRule<RuleImageMaterial>();
    material._image = &image;
    material._materials = {nullptr, nullptr, grey};
    EXPECT_EQ(element.FindMainButton(), &button);

    element.Init(world.context);
    sc::PointerEventData data;
    sc::pointer_events::SendPointerDown(button.Owner(), data);
    // The button was never initialised directly, so the one vibration signal on the press shows
    // that the element's Init reached the button in its rule.
    EXPECT_EQ(world.context.PlixSignals().Get<shell::VibrationCmd>().Count(), 1);  // initialised

    element.Set(UiElementState::EState::Selected);
    EXPECT_TRUE(check.ActiveSelf());
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(image.Sprite(), "selected");
    element.Set(UiElementState::EState::Unable);
    EXPECT_FALSE(check.ActiveSelf());
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(image.Sprite(), "unable");
    EXPECT_EQ(image.GetMaterial(), grey);
    element.Set(UiElementState::EState::Idle);
    // A null entry is written like any other, which takes the grey material off again.
    EXPECT_EQ(image.GetMaterial(), nullptr);

    // Leaves two sprites for three states. Unable is index 2, so Set throws here and does not read
    // past the end of the list.
    sprite._sprites.pop_back();
    EXPECT_THROW(element.Set(UiElementState::EState::Unable), std::out_of_range);
}

TEST(UiSwitchViewTest, OnAndOffShowOnePointAndTheClickCallsBack) {
    UiWorld world;
    sc::SceneObject& row = world.Ui("vibro");
    auto& view = row.AddComponent<UiSwitchView>();
    sc::SceneObject& on = world.Ui("on", &row);
    sc::SceneObject& off = world.Ui("off", &row);
    auto& button = world.Ui("switch", &row).AddComponent<UiButton>();
    view._pointOn = &on;
    view._pointOff = &off;
    view._button = &button;
    int taps = 0;
    // The view calls back on a tap; which point is shown is decided by Set.
    view.Init(world.context, [&] { ++taps; });
    view.Set(true);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    // Checked after the on state, so that both points have to change and not just one.
    view.Set(false);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    sc::PointerEventData data;
    sc::pointer_events::SendPointerDown(button.Owner(), data);
    sc::pointer_events::SendPointerClick(button.Owner(), data);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace tapcast::ui::test
