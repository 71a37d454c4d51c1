// Tweens of scene objects through their weak references: the properties the widgets move,
// and a destroyed object left alone.

#include "platform/tween/SceneTweens.h"

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::platform {
namespace {

// Gives each test a scene and an engine driven by one host. Frames of 0.25 s put a 0.5 s linear
// tween exactly halfway after one step and at its end after two.
class TweenSceneTest : public ::testing::Test {
protected:
    TweenSceneTest() : host(Settings()), scene(host) { engine.Attach(host); }

    static FrameHostSettings Settings() {
        FrameHostSettings s;
        s.simulatedDelta = 0.25;
        return s;
    }
    Tween Linear(TweenProperty property, TweenValue to) {
        return engine.To(std::move(property), to, 0.5).SetEase(Ease::Linear);
    }

    // The order matters: the scene is built from the host, and destruction in reverse takes the
    // engine and the scene down before the host.
    FrameHost host;
    scene::Scene scene;
    TweenEngine engine;
};

TEST_F(TweenSceneTest, TheWidgetPropertiesMoveThroughTheirReferences) {
    scene::SceneObject& icon = scene.CreateUiObject("icon");
    scene::RectTransform& rect = *icon.GetRectTransform();
    scene::Image& image = icon.AddComponent<scene::Image>();
    rect.SetAnchoredPosition({10, 20});
    rect.SetLocalEulerAngles({0, 0, 350});

    Linear(AnchoredPositionOf(rect).Axis(0), 30);
    Linear(SizeDeltaOf(rect).Axis(0), 200);
    Linear(LocalScaleOf(rect), scene::Vector3{2, 3, 0});
    // From 350 to 10 the short way is +20 degrees, so halfway stands at 360; the long way would
    // pass through 180.
    engine.Rotate(LocalRotationZOf(rect), 10, 0.5).SetEase(Ease::Linear);
    Linear(AlphaOf(image), 0.5f);
    // Halfway, x goes from 10 to 20 and the width from 100 to 150, while the axes not chosen keep
    // their values.
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 150);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 100);
    EXPECT_FLOAT_EQ(rect.LocalScale().y, 2);
    EXPECT_FLOAT_EQ(rect.LocalScale().z, 0.5f);
    EXPECT_FLOAT_EQ(rect.LocalEulerAngles().z, 360);  // the short way over 0
    EXPECT_FLOAT_EQ(image.Alpha(), 0.75f);

    scene::SceneObject& cloud = scene.CreateObject("cloud");
    cloud.GetTransform().SetPosition({0, 5, 0});
    Linear(PositionOf(cloud.GetTransform()).Axis(1), 9);
    Linear(LocalPositionOf(cloud.GetTransform()).Axis(0), -4);
    host.StepFrames(2);
    EXPECT_FLOAT_EQ(cloud.GetTransform().Position().y, 9);
    EXPECT_FLOAT_EQ(cloud.GetTransform().LocalPosition().x, -4);
}

TEST_F(TweenSceneTest, ATweenOfADestroyedObjectStopsAndKillAllFindsItsTweens) {
    scene::SceneObject& icon = scene.CreateUiObject("icon");
    scene::Image& image = icon.AddComponent<scene::Image>();
    int completions = 0;
    Tween fade = Linear(AlphaOf(image), 0).OnComplete([&] { ++completions; });
    Tween fall = Linear(AnchoredPositionOf(*icon.GetRectTransform()).Axis(1), -100);
    // Only the position tween has this transform as its target. The fade targets the image, so it
    // survives although both belong to one object.
    EXPECT_EQ(engine.KillAll(icon.GetRectTransform()), 1u);
    EXPECT_FALSE(fall.IsActive());

    host.StepFrames(1);
    scene.Destroy(icon);
    // One more step would have finished the fade, so zero completions shows that it was stopped
    // and not completed.
    host.StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tapcast::platform
