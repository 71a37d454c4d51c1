// Scroll views in a scene: the pointer polled frame by frame after a begin-drag, the content
// and the thumb moved together, switching the view off and on, and code-driven scrolls.

#include "ui/scroll/UiScrollView.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/ScrollTestSupport.h"
#include "ui/scroll/UiScrollBar.h"

namespace tapcast::ui {
namespace {

using platform::scene::RectTransform;
using platform::scene::Vector2;
using EState = ScrollEngine::EState;

// A 300-high viewport over a list of `contentHeight`, both anchored at the top, with a
// scroll bar whose track is 300 high.
class ScrollViewTest : public ::testing::Test {
protected:
    explicit ScrollViewTest(float contentHeight = 1000) : scene(host), helper(scene) {
        platform::scene::SceneObject& viewportObject = scene.CreateUiObject("viewport");
        viewport = viewportObject.GetRectTransform();
        viewport->SetSizeDelta({100, 300});
        platform::scene::SceneObject& contentObject = scene.CreateUiObject("content", &viewportObject);
        content = contentObject.GetRectTransform();
        // Anchors and pivot sit at the top, so ContentY() is 0 at the start of the list and grows
        // as it scrolls on.
        AtTop(*content, {100, contentHeight});

        platform::scene::SceneObject& barObject = scene.CreateUiObject("bar");
        track = barObject.GetRectTransform();
        track->SetSizeDelta({10, 300});
        slider = scene.CreateUiObject("thumb", &barObject).GetRectTransform();
        AtTop(*slider, {10, 50});
        bar = &barObject.AddComponent<UiScrollBar>();
        bar->SetTrack(*track);
        bar->SetSlider(*slider);

        view = &viewportObject.AddComponent<UiScrollView>();
        view->SetViewport(*viewport);
        view->SetContent(*content);
        view->SetScrollBar(bar);
        // Init comes after the sizes and the setters because it measures them: the range and the
        // thumb's height are right as soon as it returns, with no frame run.
        view->Init(helper);
    }

    static void AtTop(RectTransform& rt, Vector2 size) {
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta(size);
    }
    float ContentY() const { return content->AnchoredPosition().y; }
    float ThumbY() const { return slider->AnchoredPosition().y; }
    // A finger put down at canvas y `y`, seen by the next frame, and the begin-drag notice
    // the UI would send for it.
    void PressAndBeginDrag(float y) {
        // A frame runs before the notice, so the drag starts from a finger already down at y, and
        // the content then follows the finger's distance from y.
        scene.GetInput().TouchDown({50, y});
        host.Step();
        platform::scene::PointerEventData data;
        data.position = {50, y};
        view->OnBeginDrag(data);
    }
    void MoveTo(float y) {
        scene.GetInput().TouchMove({50, y});
        host.Step();
    }
    void Lift() {
        scene.GetInput().TouchUp();
        host.Step();
    }

    // Built in this order and destroyed in reverse: scene is made from host and helper from scene,
    // and the pointers below lead to objects the scene created.
    platform::FrameHost host;
    platform::scene::Scene scene;
    test::PointerScreenHelper helper;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    RectTransform* track = nullptr;
    RectTransform* slider = nullptr;
    UiScrollBar* bar = nullptr;
    UiScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, InitMeasuresTheRangeAndWaitsForItsScreen) {
    EXPECT_FALSE(view->Enabled());
    EXPECT_EQ(view->ContentMinPos(), 0);
    // The range is what does not fit: 1000 less 300 leaves 700. The thumb takes 300 * 300 / 1000 =
    // 90 of the track and has 210 left to travel, downwards and so negative.
    EXPECT_EQ(view->ContentMaxPos(), 700);
    EXPECT_FLOAT_EQ(slider->Height(), 90);  // 300 of 1000 visible
    EXPECT_FLOAT_EQ(bar->SliderMinPos(), -210);
    EXPECT_EQ(ThumbY(), 0);

    // Switched off, a drag does nothing.
    PressAndBeginDrag(100);
    MoveTo(200);
    EXPECT_EQ(ContentY(), 0);
}

TEST_F(ScrollViewTest, ADragMovesContentAndThumbAndTheReleaseGlidesOn) {
    view->SetEnabled(true);
    PressAndBeginDrag(100);
    MoveTo(150);
    EXPECT_FLOAT_EQ(ContentY(), 50);
    MoveTo(400);
    EXPECT_FLOAT_EQ(ContentY(), 300);
    EXPECT_FLOAT_EQ(ThumbY(), -210 * 300.0f / 700);
    // A last step of 10 in one frame starts a glide of about 91.66 over a second. From 310 it ends
    // near 402, short of 700, so no spring disturbs the distance.
    MoveTo(410);
    Lift();
    EXPECT_EQ(view->Engine()->State(), EState::InertAfterDrag);
    const float released = ContentY();
    host.StepFor(1.1);
    EXPECT_EQ(view->Engine()->State(), EState::Idle);
    EXPECT_NEAR(ContentY() - released, 91.66f, 0.05f);
    EXPECT_FLOAT_EQ(ThumbY(), bar->GetSliderPos((ContentY()) / 700));
}

TEST_F(ScrollViewTest, SwitchingOffDuringAGlideStopsItWhereItIs) {
    view->SetEnabled(true);
    PressAndBeginDrag(100);
    MoveTo(150);
    // The last step of 30 gives a glide of about 275 from 80, still running after five frames, so
    // switching off has something to stop.
    MoveTo(180);
    Lift();
    host.StepFrames(5);
    const float stopped = ContentY();
    view->SetEnabled(false);
    EXPECT_EQ(view->Engine()->State(), EState::Idle);
    host.StepFrames(10);
    EXPECT_EQ(ContentY(), stopped);
    view->SetEnabled(true);
    host.StepFrames(10);
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollViewTest, OnlyABeginDragStartsADrag) {
    view->SetEnabled(true);
    // A touch that began outside the view: no begin-drag notice.
    scene.GetInput().TouchDown({50, 100});
    host.Step();
    MoveTo(300);
    EXPECT_EQ(ContentY(), 0);
    Lift();

    // A finger lifted and put down again without a new notice leaves the glide running.
    PressAndBeginDrag(100);
    MoveTo(120);
    MoveTo(140);
    Lift();
    ASSERT_EQ(view->Engine()->State(), EState::InertAfterDrag);
    // The new finger lands 360 away from the old one; taken as a drag it would change the state,
    // but without a notice the glide keeps it.
    scene.GetInput().TouchDown({50, 500});
    host.StepFrames(3);
    EXPECT_EQ(view->Engine()->State(), EState::InertAfterDrag);
}

TEST_F(ScrollViewTest, ScrollToAPointBelowTheEndStopsAtTheEnd) {
    view->SetEnabled(true);
    // Positions set by code are y offsets from the top, so -900 means 900 down the list, held to
    // the end at 700. Halfway through a one-second glide the curve has covered 1 - 2^-5 = 0.96875
    // of the way, about 678.
    view->ScrollToPos(-900);
    host.StepFor(0.5);
    EXPECT_GT(ContentY(), 600);
    EXPECT_LT(ContentY(), 700);
    host.StepFor(0.55);
    EXPECT_EQ(ContentY(), 700);
    EXPECT_FLOAT_EQ(ThumbY(), -210);

    view->SetPos(-350);
    EXPECT_EQ(ContentY(), 350);
    EXPECT_FLOAT_EQ(ThumbY(), -105);
    view->SetPos(40);  // above the top
    EXPECT_EQ(ContentY(), 0);
    EXPECT_EQ(ThumbY(), 0);
}

TEST_F(ScrollViewTest, AReleaseWhileTheGameIsPausedKeepsTheContentStill) {
    view->SetEnabled(true);
    PressAndBeginDrag(100);
    MoveTo(150);
    MoveTo(160);
    // Time stops before the lift, so the release falls in a frame of no duration. Step divided by
    // time has no usable value there; the engine takes a glide of length 0, and the content stays
    // at 160 - 100 = 60.
    host.SetTimeScale(0);
    Lift();
    host.StepFrames(5);
    ASSERT_TRUE(std::isfinite(ContentY()));
    EXPECT_FLOAT_EQ(ContentY(), 60);
    host.SetTimeScale(1);
    host.StepFor(1.1);
    EXPECT_FLOAT_EQ(ContentY(), 60);
}

TEST_F(ScrollViewTest, NewSizesGiveANewEngineAndKeepTheContentWhereItIs) {
    view->SetPos(-500);
    // The range shrinks to 600 - 300 = 300, yet the content stays at 500, beyond the new end:
    // UpdateSizes does not clamp the position. The thumb grows to 300 * 300 / 600 = 150.
    content->SetSizeDelta({100, 600});
    view->UpdateSizes();
    EXPECT_EQ(view->ContentMaxPos(), 300);
    EXPECT_EQ(view->Engine()->State(), EState::Idle);
    EXPECT_EQ(ContentY(), 500);
    EXPECT_FLOAT_EQ(slider->Height(), 150);
}

class ScrollViewShortListTest : public ScrollViewTest {
protected:
    // 200 of content less 300 of viewport would be -100; the range is held at 0, so both ends are
    // the same point.
    ScrollViewShortListTest() : ScrollViewTest(200) {}
};

TEST_F(ScrollViewShortListTest, AListThatFitsOnlyRubberBandsAndItsThumbFillsTheTrack) {
    EXPECT_EQ(view->ContentMaxPos(), 0);
    EXPECT_FLOAT_EQ(slider->Height(), 300);
    EXPECT_EQ(ThumbY(), 0);

    view->SetEnabled(true);
    PressAndBeginDrag(100);
    // Beyond an end a finger shift d shows as 200 * d / (d + 200), so 200 shows as 100. A full
    // thumb has no track left to travel and stays at 0.
    MoveTo(300);
    EXPECT_FLOAT_EQ(ContentY(), 100);
    EXPECT_EQ(ThumbY(), 0);
    Lift();
    host.StepFor(0.5);
    EXPECT_EQ(ContentY(), 0);
}

// Viewport and content are both 0 high, so the visible share would be 0 / 0. It has to count as
// fully visible, or a NaN would reach the thumb's height.
TEST(ScrollViewEmpty, AnEmptyListInAnEmptyViewportGivesAFullThumb) {
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    test::PointerScreenHelper helper(scene);
    platform::scene::SceneObject& object = scene.CreateUiObject("viewport");
    object.GetRectTransform()->SetSizeDelta({0, 0});
    RectTransform& content = *scene.CreateUiObject("content", &object).GetRectTransform();
    content.SetSizeDelta({0, 0});
    platform::scene::SceneObject& barObject = scene.CreateUiObject("bar");
    barObject.GetRectTransform()->SetSizeDelta({10, 300});
    RectTransform& thumb = *scene.CreateUiObject("thumb", &barObject).GetRectTransform();
    UiScrollBar& bar = barObject.AddComponent<UiScrollBar>();
    bar.SetTrack(*barObject.GetRectTransform());
    bar.SetSlider(thumb);
    UiScrollView& view = object.AddComponent<UiScrollView>();
    view.SetViewport(*object.GetRectTransform());
    view.SetContent(content);
    view.SetScrollBar(&bar);
    view.Init(helper);
    EXPECT_FLOAT_EQ(thumb.Height(), 300);
    EXPECT_EQ(thumb.AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace tapcast::ui
