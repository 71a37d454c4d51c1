// The head-up display panel shower: end states and lengths of every panel kind, jumps
// without animation, a hide that interrupts a show, and a type outside the table.

#include "ui/screens/UiMainPanelShower.h"

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {
namespace {

using platform::scene::Vector2;
using platform::scene::Vector3;

// One frame is 0.01 s, so the 0.015 s tolerance on measured durations allows the tween to end one
// frame early or late.
platform::FrameHostSettings TenMillisecondFrames() {
    platform::FrameHostSettings settings;
    settings.simulatedDelta = 0.01;
    return settings;
}

// Holds one panel under a HUD canvas, with a canvas of its own that the shower switches on and
// off. The tween engine is attached to the host, so tweens advance only when a test steps frames.
class MainPanelShowerTest : public ::testing::Test {
protected:
    MainPanelShowerTest() : host(TenMillisecondFrames()), scene(host) {
        tweens.MakeCurrent();
        tweens.Attach(host);
        // Under a root: a root canvas would place its own rectangle.
        platform::scene::SceneObject& hud = scene.CreateUiObject("hud");
        hud.AddComponent<platform::scene::Canvas>();
        platform::scene::SceneObject& object = scene.CreateUiObject("panel", &hud);
        canvas = &object.AddComponent<platform::scene::Canvas>();
        panel = &object.AddComponent<UiMainPanelShower>();
        panel->Shower().AddCanvas(*canvas);
        rt = object.GetRectTransform();
    }

    // Seconds of frames until the panel's tween ends.
    double PlayToEnd() {
        // The limit of 5 s is far above the longest panel time of 0.5 s. A tween that never ends
        // therefore fails the duration check instead of hanging the test.
        const double start = host.Time();
        while (panel->IsAnimating() && host.Time() - start < 5) host.Step();
        return host.Time() - start;
    }

    // Scene and tween engine both work on the host, so it is declared before them and outlives
    // them.
    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::TweenEngine tweens;
    platform::scene::Canvas* canvas = nullptr;
    UiMainPanelShower* panel = nullptr;
    platform::scene::RectTransform* rt = nullptr;
};

// One row of expected results: the tween's length in seconds, and the anchored position and local
// scale at the end of a show and of a hide.
struct PanelCase {
    EAnimType type;
    double duration;
    Vector2 shownPos;
    Vector3 shownScale;
    Vector2 hiddenPos;
    Vector3 hiddenScale;
};

// The top and bottom panels leave vertically and shrink to 0.95, with z going to 0. The other four
// slide in x alone: the right offers panel, for example, goes from -10 to 170 while its y stays 55
// and its scale 1.
const PanelCase kPanels[] = {
    {EAnimType::TopPanel, 0.5, {0, 0}, {1, 1, 1}, {0, 390}, {0.95f, 0.95f, 0}},
    {EAnimType::BotPanel, 0.5, {0, 0}, {1, 1, 1}, {0, -210}, {0.95f, 0.95f, 0}},
    {EAnimType::RightOffersPanel, 1.0 / 3, {-10, 55}, {1, 1, 1}, {170, 55}, {1, 1, 1}},
    {EAnimType::LeftOffersPanel, 1.0 / 3, {10, 55}, {1, 1, 1}, {-170, 55}, {1, 1, 1}},
    {EAnimType::TasksPanel, 1.0 / 3, {22, 55}, {1, 1, 1}, {-890, 55}, {1, 1, 1}},
    {EAnimType::SuppliesPanel, 1.0 / 3, {10, 55}, {1, 1, 1}, {-170, 55}, {1, 1, 1}},
};

void ExpectPlacement(const platform::scene::RectTransform& rt, Vector2 pos, Vector3 scale) {
    EXPECT_NEAR(rt.AnchoredPosition().x, pos.x, 1e-3);
    EXPECT_NEAR(rt.AnchoredPosition().y, pos.y, 1e-3);
    EXPECT_NEAR(rt.LocalScale().x, scale.x, 1e-4);
    EXPECT_NEAR(rt.LocalScale().y, scale.y, 1e-4);
    EXPECT_NEAR(rt.LocalScale().z, scale.z, 1e-4);
}

TEST_F(MainPanelShowerTest, EveryPanelKindReachesItsEndStatesInItsTime) {
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type));
        panel->SetType(c.type);
        // Neither x nor y is an end value of the top or bottom panel, so those must really be
        // moved. For the side panels 55 is already the expected y, and only x has to change.
        rt->SetAnchoredPosition({55, 55});
        rt->SetLocalScale({1, 1, 1});

        panel->Hide(true);
        EXPECT_TRUE(canvas->Enabled());  // off only once the hide is over
        EXPECT_NEAR(PlayToEnd(), c.duration, 0.015);
        ExpectPlacement(*rt, c.hiddenPos, c.hiddenScale);
        EXPECT_FALSE(canvas->Enabled());

        panel->Show(true);
        EXPECT_TRUE(canvas->Enabled());  // on at the start of a show
        EXPECT_NEAR(PlayToEnd(), c.duration, 0.015);
        // Top and bottom panels must come back to y = 0, while a side panel is expected at the y
        // it was hidden with.
        if (c.type == EAnimType::TopPanel || c.type == EAnimType::BotPanel)
            ExpectPlacement(*rt, c.shownPos, c.shownScale);
        else
            ExpectPlacement(*rt, {c.shownPos.x, c.hiddenPos.y}, c.shownScale);
        EXPECT_TRUE(canvas->Enabled());
    }
}

TEST_F(MainPanelShowerTest, WithoutAnimationThePanelJumpsToItsEndAtOnce) {
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type));
        panel->SetType(c.type);
        rt->SetAnchoredPosition({55, 55});
        // A scale of 2 is no end value in the table, so the top and bottom panels pass only if the
        // jump writes the scale as well as the position.
        rt->SetLocalScale({2, 2, 2});

        panel->Show(false);
        EXPECT_FALSE(panel->IsAnimating());
        EXPECT_TRUE(canvas->Enabled());
        // Side panels are checked in x only, because a full placement check would also demand a
        // scale of 1 after the start at 2.
        if (c.type == EAnimType::TopPanel || c.type == EAnimType::BotPanel)
            ExpectPlacement(*rt, c.shownPos, c.shownScale);
        else
            EXPECT_NEAR(rt->AnchoredPosition().x, c.shownPos.x, 1e-3);

        panel->Hide(false);
        EXPECT_FALSE(panel->IsAnimating());
        EXPECT_FALSE(canvas->Enabled());
        EXPECT_NEAR(rt->AnchoredPosition().x, c.hiddenPos.x, 1e-3);
        // Extra frames would reveal a leftover tween or a late callback that switches the canvas
        // on again.
        host.StepFrames(3);
        EXPECT_FALSE(canvas->Enabled());
    }
}

TEST_F(MainPanelShowerTest, AHideDuringAShowGoesOnFromWhereTheShowStood) {
    panel->SetType(EAnimType::RightOffersPanel);
    panel->Hide(false);
    panel->Show(true);
    // This is about a third of the panel's 1/3 s, so x must lie strictly between the hidden 170
    // and the shown -10.
    host.StepFor(0.1);
    const float midway = rt->AnchoredPosition().x;
    ASSERT_GT(midway, -10);
    ASSERT_LT(midway, 170);

    panel->Hide(true);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, midway);  // no jump to the show's end
    EXPECT_TRUE(canvas->Enabled());
    host.Step();
    // In-back first pulls a little the other way, then leaves to the right.
    EXPECT_NEAR(rt->AnchoredPosition().x, midway, 5);
    PlayToEnd();
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 170);
    EXPECT_FALSE(canvas->Enabled());

    // A show during a hide keeps the canvases on to the end.
    panel->Show(true);
    // Each tween is cut off after 0.1 s, before its end. If the interrupted hide still ran its
    // ending, the canvas would be off at the last check.
    host.StepFor(0.1);
    panel->Hide(true);
    host.StepFor(0.1);
    panel->Show(true);
    PlayToEnd();
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, -10);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(MainPanelShowerTest, ATypeOutsideTheTableIsOutOfRange) {
    // SetType takes any value without complaint; the type is looked up when the panel is shown or
    // hidden, with or without animation.
    panel->SetType(static_cast<EAnimType>(6));
    EXPECT_THROW(panel->Show(true), std::out_of_range);
    EXPECT_THROW(panel->Hide(false), std::out_of_range);
    // The lookup has to throw before a tween starts, or the panel would be left animating.
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(MainPanelShowerTest, DestroyingThePanelEndsItsTween) {
    panel->SetType(EAnimType::TasksPanel);
    panel->Hide(true);
    // Only the shower component is destroyed. Its object and canvas live on, which is why the
    // canvas can still be read below.
    scene.Destroy(*panel);
    host.StepFor(0.5);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // The hide would have ended after 1/3 s and switched the canvas off, so a canvas still on
    // after 0.5 s shows that the ending never ran.
    EXPECT_TRUE(canvas->Enabled());
}

}  // namespace
}  // namespace tapcast::ui
