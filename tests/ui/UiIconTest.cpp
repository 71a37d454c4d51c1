// One side icon: the pop-in and shrink-out with their states, the tap event, the press that
// first finishes a pop-in, the wiggle's swings and length, and what Free leaves behind.

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/PointerEvents.h"
#include "tests/ui/SideIconsTestSupport.h"
#include "ui/icons/UiIcon.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;
using shell::EIconId;

class UiIconTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the world and icon exist when Init binds the
    // icon to its id.
    UiIconTest() { icon.Init(world.context, EIconId::Fireboost); }

    float Scale() const { return icon.RtMain().LocalScale().x; }
    // The sign matters because the wiggle swings both ways: the tests compare against 10 and -10.
    float Angle() const { return SignedAngle(icon.RtMain().LocalEulerAngles().z); }
    // Steps whole frames until at least the given time has passed. The 1e-9 keeps rounding from
    // adding a frame: 0.25 s is 30 frames, while 0.26 s rounds up to 32.
    void Run(double seconds) {
        const double end = world.host.Time() + seconds;
        while (world.host.Time() < end - 1e-9) world.host.Step();
    }
    void PointerDown() {
        sc::PointerEventData data;
        sc::pointer_events::SendPointerDown(icon.Owner(), data);
    }
    void PointerUp() {
        sc::PointerEventData data;
        sc::pointer_events::SendPointerUp(icon.Owner(), data);
    }

    int disables = 0;  // before the world: the scene's teardown still disables
    // At 120 frames a second a twelfth of a second is exactly 10 frames, so the wiggle's turning
    // points fall on frames.
    UiWorld world{1.0 / 120};
    UiIcon& icon = MakeIcon(world, "fireboost");
};

TEST_F(UiIconTest, ShowPopsInOverHalfASecondAndForgetsItsTween) {
    ASSERT_EQ(icon.State(), EIconState::Hidden);
    icon.Show();
    EXPECT_EQ(icon.State(), EIconState::Showing);
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_TRUE(icon._button->Interactable());
    // Show sets the scale to 0 itself, before any frame runs, so the icon cannot flash at full
    // size.
    EXPECT_FLOAT_EQ(Scale(), 0);
    Run(0.25);
    EXPECT_GT(Scale(), 0);
    EXPECT_TRUE(icon.Anim().ShowTween().IsActive());
    // Together with the first run this passes 0.5 s, the end of the pop-in.
    Run(0.26);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(icon.Anim().ShowTween().IsActive());
    // Press and wiggle are ready for this showing.
    EXPECT_TRUE(icon.Anim().PressTween().IsActive());
    EXPECT_TRUE(icon.Anim().ShakeTween().IsActive());
}

TEST_F(UiIconTest, StartHidingShrinksThenEndsHiddenAndInactive) {
    icon.Show();
    Run(0.6);
    icon.StartHiding();
    EXPECT_EQ(icon.State(), EIconState::Hiding);
    EXPECT_FALSE(icon._button->Interactable());
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    // The press and wiggle tweens are dropped as soon as hiding starts, so they cannot fight the
    // shrink over the same transform.
    EXPECT_FALSE(icon.Anim().PressTween().IsActive());
    EXPECT_FALSE(icon.Anim().ShakeTween().IsActive());
    // The icon is still Hiding at 0.45 s and Hidden after the next 0.06 s, which brackets the
    // shrink's end.
    Run(0.45);
    EXPECT_EQ(icon.State(), EIconState::Hiding);
    Run(0.06);
    EXPECT_EQ(icon.State(), EIconState::Hidden);
    EXPECT_FALSE(icon.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(icon.Anim().HideTween().IsActive());
}

TEST_F(UiIconTest, HidingInterruptsAPopInAndShowingInterruptsAShrink) {
    icon.Show();
    Run(0.1);
    icon.StartHiding();  // the pop-in is completed first, the shrink starts from full size
    world.host.Step();
    EXPECT_LT(Scale(), 1);
    EXPECT_GT(Scale(), 0.9f);
    Run(0.1);

    struct Watch final : sc::Component {
        int* count = nullptr;
        void OnDisable() override { ++*count; }
    };
    // The counter is added during the shrink, while the object is still active, so the single
    // disable it sees comes from Show.
    icon.Owner().AddComponent<Watch>().count = &disables;
    icon.Show();
    EXPECT_EQ(disables, 1);  // passed through Hidden
    EXPECT_EQ(icon.State(), EIconState::Showing);
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_TRUE(icon._button->Interactable());
    EXPECT_FLOAT_EQ(Scale(), 0);
    Run(0.6);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(icon.State(), EIconState::Showing);  // the old shrink's end did not come back
}

TEST_F(UiIconTest, SetHiddenAndHideImmediatelyGoAtOnce) {
    for (const bool immediately : {false, true}) {
        // No frame is stepped after Show, so both calls must end a pop-in that has just begun. The
        // second pass also shows the icon again after SetHidden.
        icon.Show();
        if (immediately) icon.HideImmediately();
        else icon.SetHidden();
        EXPECT_EQ(icon.State(), EIconState::Hidden);
        EXPECT_FALSE(icon.Owner().ActiveSelf());
    }
}

TEST_F(UiIconTest, AClickAddsOneTapEventWithTheIconsId) {
    icon.Show();
    Tap(icon);
    ASSERT_EQ(Taps(world).Count(), 1);
    for (const IconTappedEvent& e : Taps(world)) EXPECT_EQ(e.Id, EIconId::Fireboost);
    world.context.PlixSignals().OnFrameEnd();
    EXPECT_TRUE(Taps(world).IsEmpty());  // one-frame

    icon.StartHiding();  // not interactable while hiding
    Tap(icon);
    EXPECT_TRUE(Taps(world).IsEmpty());
}

TEST_F(UiIconTest, APressDuringThePopInCompletesItThenShrinksAndReleases) {
    icon.Show();
    Run(0.1);
    // The press has to land in an unfinished pop-in, otherwise the jump to 1 below would prove
    // nothing.
    ASSERT_LT(Scale(), 1);
    PointerDown();
    // No frame has passed since the press, so the pop-in is completed inside the pointer-down
    // handling. The press shrink then starts from full size.
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(icon.Anim().ShowTween().IsActive());
    Run(0.11);
    EXPECT_FLOAT_EQ(Scale(), UiIconAnim::kPressScale);
    EXPECT_FLOAT_EQ(icon.RtMain().LocalScale().z, 1);
    PointerUp();
    Run(0.11);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UiIconTest, ShakeSwingsTenDegreesEachWayInFiveSixthsOfASecond) {
    icon.Shake();  // never shown: nothing to play
    Run(0.2);
    EXPECT_FLOAT_EQ(Angle(), 0);

    icon.Show();
    Run(0.6);
    EXPECT_NEAR(icon.Anim().ShakeTween().Duration(), 5.0 / 6.0, 1e-9);
    icon.Shake();
    // Ends of the swings, in twelfths of a second.
    const std::vector<std::pair<int, float>> peaks = {{1, 10}, {3, -10}, {5, 10}, {7, -10}, {9, 10}, {10, 0}};
    int at = 0;
    for (const auto& [twelfths, angle] : peaks) {
        Run((twelfths - at) / 12.0);
        at = twelfths;
        EXPECT_NEAR(Angle(), angle, 0.05f) << "at " << twelfths << "/12 s";
    }
    EXPECT_FALSE(icon.Anim().ShakeTween().IsPlaying());

    // Shaken again mid-swing: it starts over.
    icon.Shake();
    // Five frames are half of the first swing, so the angle is between 0 and 10.
    Run(1.0 / 24);
    const float early = Angle();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 10);
    icon.Shake();
    world.host.Step();
    // One frame into a restarted wiggle the angle is below what five frames had reached; a wiggle
    // that simply went on would be above it.
    EXPECT_LT(Angle(), early);

    icon.StartHiding();  // the wiggle is dropped, the rotation squared
    EXPECT_FLOAT_EQ(Angle(), 0);
    icon.Shake();
    Run(0.2);
    EXPECT_FLOAT_EQ(Angle(), 0);
}

TEST_F(UiIconTest, FreeUnbindsTheIconAndEndsAShrinkHidden) {
    icon.Show();
    Run(0.6);
    icon.StartHiding();
    // Free does not wait for the shrink: state and activity are checked with no frame in between.
    icon.Free();
    EXPECT_EQ(icon.State(), EIconState::Hidden);
    EXPECT_FALSE(icon.Owner().ActiveSelf());
    EXPECT_FALSE(icon.Anim().HideTween().IsActive());
    EXPECT_FALSE(icon.Anim().PressTween().IsActive());

    // Show still works after Free, so the unchanged scale and the missing tap event come from the
    // lost bindings and not from a hidden icon.
    icon.Show();
    Run(0.6);
    PointerDown();
    Run(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1);  // no press after Free
    Tap(icon);
    EXPECT_TRUE(Taps(world).IsEmpty());
}

TEST_F(UiIconTest, InitAgainAfterFreeTapsOncePerClick) {
    // The fixture has already bound the icon as Fireboost. A binding left behind by Free would add
    // a second event with that id.
    icon.Free();
    icon.Init(world.context, EIconId::Race);
    icon.Show();
    Tap(icon);
    ASSERT_EQ(Taps(world).Count(), 1);
    for (const IconTappedEvent& e : Taps(world)) EXPECT_EQ(e.Id, EIconId::Race);
}

TEST_F(UiIconTest, DestroyedWhileShrinkingCallsNothingBack) {
    icon.Show();
    icon.StartHiding();
    world.scene.Destroy(icon);
    // This runs past the time at which the shrink would have ended. The icon reference is dead by
    // now, so the check below asks the engine instead: no tween may be left.
    Run(0.6);  // no callback into the destroyed icon
    EXPECT_EQ(world.engine.ActiveCount(), 0u);
}

}  // namespace
}  // namespace tapcast::ui::test
