// The popup animation around a state change: shrink and clear, callback, grow and darken.

#include <gtest/gtest.h>

#include "platform/scene/Image.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/states/UiStateChangeAnimator.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;

// Drives the animator through a simulated host at 0.05 s a frame and checks popup scale, darker
// alpha and callback count at chosen times. The fixture builds a screen with a popup and a darker
// object, gives the darker an image at the full alpha, and hands both transforms to the animator
// before a test body runs. Times in the tests are sums of whole frames, so a change of the frame
// length moves every checkpoint.
class UiStateChangeAnimatorTest : public ::testing::Test {
protected:
    UiStateChangeAnimatorTest() {
        animator.popupTransform = popup.GetRectTransform();
        darker.AddComponent<sc::Image>().SetAlpha(UiStateChangeAnimator::kDarkerAlpha);
        animator.darkerTransform = darker.GetRectTransform();
    }

    float PopupScale() const { return popup.GetTransform().LocalScale().x; }
    float DarkerAlpha() { return animator.DarkerImage()->Alpha(); }

    UiWorld world{0.05};
    sc::SceneObject& screen = world.Ui("race");
    sc::SceneObject& popup = world.Ui("popup", &screen);
    sc::SceneObject& darker = world.Ui("darker", &screen);
    UiStateChangeAnimator& animator = screen.AddComponent<UiStateChangeAnimator>();
};

TEST_F(UiStateChangeAnimatorTest, AStateChangeShrinksRefreshesAndGrowsBack) {
    int refreshes = 0;
    // Starts at -1 so that a callback that never ran cannot pass for one that saw a scale of 0.
    float scaleAtRefresh = -1;
    animator.AnimateStateChange([&] {
        ++refreshes;
        scaleAtRefresh = PopupScale();
    });
    world.host.StepFor(0.3);
    EXPECT_EQ(refreshes, 0);
    EXPECT_GT(PopupScale(), 0);
    EXPECT_LT(DarkerAlpha(), UiStateChangeAnimator::kDarkerAlpha);
    EXPECT_GT(DarkerAlpha(), 0);
    world.host.StepFor(0.05);  // 0.35 s: the shrink ends, and the show starts in the same frame
    EXPECT_EQ(refreshes, 1);
    EXPECT_FLOAT_EQ(scaleAtRefresh, 0);
    EXPECT_LT(DarkerAlpha(), 0.3f);
    world.host.StepFor(0.25);
    EXPECT_GT(PopupScale(), 1);  // the out-back overshoot
    EXPECT_LT(DarkerAlpha(), UiStateChangeAnimator::kDarkerAlpha);
    world.host.StepFor(0.1);  // 0.35 s after the show, and one frame
    EXPECT_FLOAT_EQ(PopupScale(), 1);
    EXPECT_FLOAT_EQ(DarkerAlpha(), UiStateChangeAnimator::kDarkerAlpha);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(UiStateChangeAnimatorTest, WithoutAPopupTheCallbackRunsAtOnce) {
    animator.popupTransform = nullptr;
    int refreshes = 0;
    // The callback runs inside the call, before any frame. The later steps show that it does not
    // run a second time and that the darker still fades out without a popup.
    animator.HidePopup([&] { ++refreshes; });
    EXPECT_EQ(refreshes, 1);
    world.host.StepFor(0.5);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FLOAT_EQ(DarkerAlpha(), 0);
}

TEST_F(UiStateChangeAnimatorTest, ShowingActivatesTheObjectAndGrowsFromNothing) {
    screen.SetActive(false);
    animator.ShowPopup();
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_FLOAT_EQ(PopupScale(), 0);
    // Eight frames: the 0.35 s growth and one frame to spare.
    world.host.StepFor(0.4);
    EXPECT_FLOAT_EQ(PopupScale(), 1);
}

}  // namespace
}  // namespace tapcast::ui::test
