// The canvas shower: what it switches, in which order, and which requests it skips.

#include "ui/screens/UiCanvasShower.h"

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/UiScreenBaseTestSupport.h"

namespace tapcast::ui {
namespace {

// A screen with a canvas and a raycaster, and a child list with a mask and a scroll view, all four
// registered with one shower.
class CanvasShowerTest : public ::testing::Test {
protected:
    CanvasShowerTest() : scene(host) {
        platform::scene::SceneObject& root = scene.CreateUiObject("screen");
        canvas = &root.AddComponent<platform::scene::Canvas>();
        raycaster = &root.AddComponent<platform::scene::GraphicRaycaster>();
        platform::scene::SceneObject& list = scene.CreateUiObject("list", &root);
        mask = &list.AddComponent<platform::scene::RectMask>();
        scroll = &list.AddComponent<test::RecordingScrollView>();
        // The recording scroll view gets the other three parts so that it can note their states at
        // the moment it is switched itself.
        scroll->canvas = canvas;
        scroll->raycaster = raycaster;
        scroll->mask = mask;
        shower.AddCanvas(*canvas).AddRaycaster(*raycaster).AddMask(*mask).AddScroll(*scroll);
    }

    bool AllOn() const { return canvas->Enabled() && raycaster->Enabled() && mask->Enabled() && scroll->Enabled(); }
    // Not the opposite of AllOn: with only some parts switched, both are false.
    bool AllOff() const {
        return !canvas->Enabled() && !raycaster->Enabled() && !mask->Enabled() && !scroll->Enabled();
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::scene::Canvas* canvas = nullptr;
    platform::scene::GraphicRaycaster* raycaster = nullptr;
    platform::scene::RectMask* mask = nullptr;
    test::RecordingScrollView* scroll = nullptr;
    // Declared after the scene, so it is destroyed before the components it was given.
    UiCanvasShower shower;
};

TEST_F(CanvasShowerTest, TheFirstRequestAppliesEvenWhenEverythingIsAlreadyOn) {
    // Before the first request the state is unknown rather than "hidden", so no first request can
    // count as a repeat.
    EXPECT_FALSE(shower.IsShown().has_value());
    shower.SetShown(true);
    EXPECT_EQ(shower.IsShown(), true);
    ASSERT_EQ(scroll->switches.size(), 1u);
    EXPECT_TRUE(scroll->switches[0].isEnabled);
    EXPECT_TRUE(AllOn());
}

TEST_F(CanvasShowerTest, CanvasesRaycastersAndMasksGoBeforeTheScrollViews) {
    // Off and then on, so the order is checked in both directions.
    shower.SetShown(false);
    shower.SetShown(true);
    ASSERT_EQ(scroll->switches.size(), 2u);
    for (const test::RecordingScrollView::Switch& s : scroll->switches) {
        // Each recorded state already equals the new one, so the other parts were switched before
        // the scroll view. Had it gone first, they would still show the old state.
        EXPECT_EQ(s.canvasOn, s.isEnabled);
        EXPECT_EQ(s.raycasterOn, s.isEnabled);
        EXPECT_EQ(s.maskOn, s.isEnabled);
    }
}

TEST_F(CanvasShowerTest, ARepeatedStateIsSkippedAndObjectsStayActive) {
    shower.SetShown(false);
    EXPECT_TRUE(AllOff());
    EXPECT_TRUE(canvas->Owner().ActiveSelf());
    EXPECT_TRUE(mask->Owner().ActiveSelf());

    // Something else turned the canvas on: a repeated request does not touch it.
    canvas->SetEnabled(true);
    // The skip compares with the last request and not with the components, so the canvas stays on
    // and the scroll view sees no second switch.
    shower.SetShown(false);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(scroll->switches.size(), 1u);

    shower.SetShown(true);
    EXPECT_TRUE(AllOn());
    EXPECT_EQ(scroll->switches.size(), 2u);
}

// The shower was given the canvas before it was destroyed, so the request has to pass over a part
// that no longer exists and still record the new state.
TEST_F(CanvasShowerTest, PartsDestroyedSinceTheSceneWasBuiltArePassedOver) {
    UiCanvasShower partial;
    partial.AddCanvas(*canvas);
    scene.Destroy(*canvas);
    partial.SetShown(false);
    // An empty optional does not equal false, so this also proves that the request was recorded.
    EXPECT_EQ(partial.IsShown(), false);
}

}  // namespace
}  // namespace tapcast::ui
