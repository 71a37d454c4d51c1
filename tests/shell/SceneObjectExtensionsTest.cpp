/*
 * Exercises small helpers over scene objects and colours: a switch of the active flag that skips a
 * call with no change, a null test, and a copy of a colour with some components replaced. A
 * counting component shows which switches reached the scene.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/helpers/ColorExtensions.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"

namespace tapcast::shell {
namespace {

using namespace platform::scene;

// Counts the enable and disable calls it receives, so a test can tell a repeated switch that did
// nothing from one that ran again.
class EnableCounter final : public Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(SceneObjectExtensions, SetActiveSafeChangesOnlyADifferentFlag) {
    platform::FrameHost host;
    Scene scene(host);
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    auto& counter = child.AddComponent<EnableCounter>();

    SceneObjectExtensions::SetActiveSafe(child, true);
    EXPECT_EQ(counter.enables, 1);  // only the creation's
    SceneObjectExtensions::SetActiveSafe(child, false);
    SceneObjectExtensions::SetActiveSafe(child, false);
    EXPECT_EQ(counter.disables, 1);

    // The object's own flag counts, not its place in an inactive parent.
    SceneObjectExtensions::SetActiveSafe(child, true);
    // With the parent off, the child is inactive in the hierarchy while its own flag stays true,
    // so the next call has nothing to change.
    parent.SetActive(false);
    SceneObjectExtensions::SetActiveSafe(child, true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // A null pointer must be accepted without a crash.
    SceneObjectExtensions::SetActiveSafe(nullptr, true);
}

TEST(SceneObjectExtensions, IsNullIsAPlainTest) {
    platform::FrameHost host;
    Scene scene(host);
    SceneObject& object = scene.CreateUiObject("icon");
    Image& image = object.AddComponent<Image>();
    Ref<Image> ref = image;
    EXPECT_FALSE(SceneObjectExtensions::IsNull(&image));
    EXPECT_TRUE(SceneObjectExtensions::IsNull(static_cast<const Object*>(nullptr)));
    EXPECT_TRUE(SceneObjectExtensions::IsNull(Ref<Image>()));
    // The null test asks only whether a reference is empty, so ref still counts as non-null after
    // the destroy.
    scene.Destroy(image);
    EXPECT_FALSE(SceneObjectExtensions::IsNull(ref));  // destroyed but still referenced
}

TEST(ColorExtensions, WithCompReplacesTheComponentsThatAreNotNegative) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    struct Case {
        float r, g, b, a;
        Color expected;
    };
    // The sign alone decides: 0 is a value and replaces, while -0.0001 keeps the original 0.1.
    const std::vector<Case> cases = {
        {-1, -1, -1, 0.5f, {0.1f, 0.2f, 0.3f, 0.5f}},
        {0, -1, -1, -1, {0, 0.2f, 0.3f, 0.4f}},
        {1, 1, 1, 1, {1, 1, 1, 1}},
        {-1, -1, -1, -1, c},
        {-0.0001f, 0.7f, -5, 0, {0.1f, 0.7f, 0.3f, 0}},
    };
    for (const auto& k : cases) EXPECT_EQ(ColorExtensions::WithComp(c, k.r, k.g, k.b, k.a), k.expected);
}

}  // namespace
}  // namespace tapcast::shell
