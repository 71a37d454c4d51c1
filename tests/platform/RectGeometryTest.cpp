/*
 * Checks the geometry that places rectangles, cameras and canvases, against numbers worked out by
 * hand. Anchors, pivot, offset and size give a rectangle in its own units, and the transform
 * carries it to world corners. Screen points travel the other way, through a camera or directly
 * when there is none. Root canvases take their size from the screen or from their camera's pixels,
 * so a change to either must reach the canvas without another call on it. The last test covers the
 * screen's own rotation rules and safe area.
 */
#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::scene {
namespace {

// The default tolerance absorbs float rounding; results that pass through a scale factor or a
// camera are given a wider one by their callers.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One row of inputs and expected results. The fields up to scale are set on the rectangle, and the
// rest are what it must report. The local point is the screen point in the rectangle's units,
// measured from its pivot.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float rotationZ;
    float scale;
    Rect rect;                       // local
    Vector3 localPosition;
    std::array<Vector3, 4> corners;  // world: bottom-left, top-left, top-right, bottom-right
    Vector2 screenPoint;
    Vector2 localPoint;
    bool contains;
};

// A parent of 400 x 200 centred on its pivot at world (540, 960): its rectangle runs from
// (-200, -100) to (200, 100) in its own units. Every value below is worked out by hand from
// size = parent * (max - min) + sizeDelta, origin = parent min + parent size * (min +
// (max - min) * pivot) + anchored position.
TEST(RectGeometry, AnchorsPivotCornersAndScreenPointsAgainstHandWorkedValues) {
    // Take the stretched row: the size is (400 - 20, 200 - 10) = (380, 190), and the pivot lands
    // on the parent's centre, so the left edge is at 540 - 190 = 350 and the bottom at 960 - 95 =
    // 865. Its screen point (730, 1055) is exactly the top-right corner, which counts as inside.
    // In the turned row, (600, 1060) lies (60, 100) from the pivot; turned back and halved that is
    // (50, -30), below the bottom edge at -25, so it is outside.
    const std::vector<RectCase> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, 0, 1,
         {-50, -25, 100, 50}, {10, 20, 0},
         {{{500, 955, 0}, {500, 1005, 0}, {600, 1005, 0}, {600, 955, 0}}},
         {560, 990}, {10, 10}, true},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 0, 1,
         {-190, -95, 380, 190}, {0, 0, 0},
         {{{350, 865, 0}, {350, 1055, 0}, {730, 1055, 0}, {730, 865, 0}}},
         {730, 1055}, {190, 95}, true},
        {"top-left corner, pivot at its top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, 0, 1,
         {0, -30, 50, 30}, {-195, 95, 0},
         {{{345, 1025, 0}, {345, 1055, 0}, {395, 1055, 0}, {395, 1025, 0}}},
         {350, 1050}, {5, -5}, true},
        {"bottom strip, pivot at its bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, 0, 1,
         {-200, 0, 400, 40}, {0, -90, 0},
         {{{340, 870, 0}, {340, 910, 0}, {740, 910, 0}, {740, 870, 0}}},
         {540, 860}, {0, -10}, false},
        {"top-right corner, pivot at its bottom-right", {1, 1}, {1, 1}, {1, 0}, {-10, -10}, {60, 20}, 0, 1,
         {-60, 0, 60, 20}, {190, 90, 0},
         {{{670, 1050, 0}, {670, 1070, 0}, {730, 1070, 0}, {730, 1050, 0}}},
         {700, 1060}, {-30, 10}, true},
        // A quarter turn maps (x, y) to (-y, x): the bottom-left corner (-50, -25) goes to
        // (25, -50), doubled (50, -100).
        {"turned a quarter and doubled", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 90, 2,
         {-50, -25, 100, 50}, {0, 0, 0},
         {{{590, 860, 0}, {490, 860, 0}, {490, 1060, 0}, {590, 1060, 0}}},
         {600, 1060}, {50, -30}, false},
        {"turned a quarter and doubled, inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 90, 2,
         {-50, -25, 100, 50}, {0, 0, 0},
         {{{590, 860, 0}, {490, 860, 0}, {490, 1060, 0}, {590, 1060, 0}}},
         {580, 1060}, {50, -20}, true},
    };

    FrameHost host;
    Scene scene(host);
    SceneObject& parent = scene.CreateUiObject("parent");
    // Nothing stands above the parent, so its anchored position is its world position.
    parent.GetRectTransform()->SetAnchoredPosition({540, 960});
    parent.GetRectTransform()->SetSizeDelta({400, 200});
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Children pile up under the one parent from row to row, which is harmless because a
        // child's layout depends on its parent and not on its siblings.
        SceneObject& child = scene.CreateUiObject(c.name, &parent);
        RectTransform& rt = *child.GetRectTransform();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetLocalEulerAngles({0, 0, c.rotationZ});
        rt.SetLocalScale(c.scale);

        const Rect r = rt.GetRect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3);
        EXPECT_NEAR(r.width, c.rect.width, 1e-3);
        EXPECT_NEAR(r.height, c.rect.height, 1e-3);
        ExpectNear(rt.LocalPosition(), c.localPosition);
        const auto corners = rt.GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) ExpectNear(corners[i], c.corners[i]);
        // Without a camera the screen point is used as a world point. In the first row (560, 990)
        // less the pivot at (550, 980) gives (10, 10).
        const std::optional<Vector2> local = rt.ScreenPointToLocalPoint(c.screenPoint, nullptr);
        // Stops here when there is no point, since the next line reads through the optional.
        ASSERT_TRUE(local.has_value());
        ExpectNear(*local, c.localPoint);
        EXPECT_EQ(rt.ContainsScreenPoint(c.screenPoint, nullptr), c.contains);
        // The inverse way round: the world point of the local point.
        ExpectNear(rt.TransformPoint(Vector3{c.localPoint}), Vector3{c.screenPoint});
    }
}

TEST(RectGeometry, SizePerAxisKeepsAnchorsAndOffsetsFollowTheEdges) {
    FrameHost host;
    Scene scene(host);
    SceneObject& parent = scene.CreateUiObject("parent");
    parent.GetRectTransform()->SetSizeDelta({1000, 500});
    RectTransform& rt = *scene.CreateUiObject("child", &parent).GetRectTransform();
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetSizeDelta({0, 100});

    // The anchors span the parent's full width of 1000, so a width of 800 needs a size delta of
    // 800 - 1000 = -200. Vertically the anchors coincide, and the delta is the height itself.
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 800);
    EXPECT_EQ(rt.SizeDelta(), (Vector2{-200, 100}));
    EXPECT_EQ(rt.Width(), 800);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, 60);
    EXPECT_EQ(rt.Height(), 60);
    EXPECT_EQ(rt.AnchorMin(), (Vector2{0, 0}));

    // Edges relative to the anchors: moving one edge keeps the other where it was.
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({100, 100});
    // The right edge moves from 50 to 80 while the left stays at -50, so the width becomes 130.
    // The pivot is in the middle and so moves to (80 - 50) / 2 = 15.
    rt.SetOffsetMax({80, 50});
    EXPECT_EQ(rt.OffsetMin(), (Vector2{-50, -50}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{80, 50}));
    EXPECT_EQ(rt.SizeDelta(), (Vector2{130, 100}));
    EXPECT_EQ(rt.AnchoredPosition(), (Vector2{15, 0}));
}

TEST(RectGeometry, CamerasMapWorldAndScreenAndClipTheirViewport) {
    FrameHost host;
    Scene scene(host);
    scene.GetScreen().SetSize(1536, 2048);
    SceneObject& eye = scene.CreateObject("camera");
    eye.GetTransform().SetPosition({0, 1, -10});
    Camera& camera = eye.AddComponent<Camera>();
    // This is half the height of the view, so the camera sees 20 units from bottom to top.
    camera.SetOrthographicSize(10);

    // A centred column of aspect 0.625, as tablets get.
    const float w = 2048 * 0.625f / 1536;
    // The column is 2048 * 0.625 = 1280 pixels wide, which leaves (1536 - 1280) / 2 = 128 on
    // either side.
    camera.SetViewportRect({(1 - w) / 2, 0, w, 1});
    const Rect px = camera.PixelRect();
    EXPECT_NEAR(px.x, 128, 1e-3);
    EXPECT_NEAR(px.width, 1280, 1e-3);
    EXPECT_NEAR(px.height, 2048, 1e-3);
    EXPECT_NEAR(camera.Aspect(), 0.625, 1e-6);

    // The view is 20 high and 12.5 wide around (0, 1).
    ExpectNear(camera.WorldToScreenPoint({6.25f, 11, 0}), {128 + 1280, 2048, 10});
    // The z of a screen point is the distance in front of the camera: from -10 to 5 is 15.
    ExpectNear(camera.WorldToScreenPoint({0, 1, 5}), {768, 1024, 15});
    // Depth 0 lies in the camera's own plane, hence z = -10. Pixel 128 is the left edge of the
    // viewport and not of the screen, so x is -12.5 / 2 = -6.25.
    ExpectNear(camera.ScreenToWorldPoint({128, 0, 0}), {-6.25f, -9, -10});
    ExpectNear(camera.WorldToViewportPoint({0, 1, 0}), {0.5f, 0.5f, 10});

    // A viewport past the screen is clipped to it.
    camera.SetViewportRect({-0.25f, 0, 1.5f, 1});
    // Unclipped, the viewport would run from pixel -384 to 1920.
    EXPECT_EQ(camera.PixelRect(), (Rect{0, 0, 1536, 2048}));

    camera.SetMain(true);
    EXPECT_EQ(scene.MainCamera(), &camera);
    // The camera keeps its main mark, but an inactive object's camera is not offered as the main
    // one.
    eye.SetActive(false);
    EXPECT_EQ(scene.MainCamera(), nullptr);
}

TEST(RectGeometry, RootCanvasesFollowTheScreenOrTheirCamera) {
    FrameHost host;
    Scene scene(host);
    Screen& screen = scene.GetScreen();
    SceneObject& root = scene.CreateUiObject("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    RectTransform& rt = *root.GetRectTransform();

    // The size is in canvas units; multiplied by the factor it gives the screen in pixels.
    struct ScaleCase {
        int width, height;
        float match;
        Vector2 size;
        float factor;
    };
    // The virtual canvas of 1080 x 1920 on other screens, by width (0) or height (1).
    const std::vector<ScaleCase> scaling = {
        {1080, 1920, 0, {1080, 1920}, 1},
        {1440, 2560, 0, {1080, 1920}, 1440.0f / 1080},
        {1080, 2400, 0, {1080, 2400}, 1},
        {1080, 2400, 1, {864, 1920}, 1.25f},
    };
    // A 1080 x 2400 screen shows both choices. Matched by width the factor is 1080 / 1080 = 1 and
    // the canvas grows to 2400 high. Matched by height it is 2400 / 1920 = 1.25 and the width
    // shrinks to 1080 / 1.25 = 864. Either way the corners must meet those of the screen.
    for (const ScaleCase& c : scaling) {
        SCOPED_TRACE(c.height);
        screen.SetSize(c.width, c.height);
        canvas.SetReferenceResolution({1080, 1920}, c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4);
        ExpectNear(rt.SizeDelta(), c.size, 1e-2f);
        ExpectNear(rt.GetWorldCorners()[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 1e-2f);
        ExpectNear(rt.GetWorldCorners()[0], {0, 0, 0}, 1e-2f);
    }

    // Camera mode: the canvas fills the camera's view on a plane in front of it.
    screen.SetSize(1080, 1920);
    // Drops the reference resolution left by the loop, so from here on one canvas unit is one
    // pixel.
    canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    SceneObject& eye = scene.CreateObject("camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(10);
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    EXPECT_EQ(canvas.EventCamera(), &camera);
    ExpectNear(rt.SizeDelta(), {1080, 1920});
    // The canvas plane is 100 units in front of the camera, at z = -10 + 100 = 90. Half the view
    // is 10 high and 10 * 1080 / 1920 = 5.625 wide.
    ExpectNear(rt.GetWorldCorners()[2], {5.625f, 10, 90});

    RectTransform& item = *scene.CreateUiObject("item", &root).GetRectTransform();
    item.SetAnchoredPosition({100, 0});
    item.SetSizeDelta({200, 100});
    // The item sits 100 pixels right of the centre at 540, so its world position must project back
    // to 640.
    ExpectNear(camera.WorldToScreenPoint(item.Position()), {640, 960, 100}, 1e-2f);
    ExpectNear(*item.ScreenPointToLocalPoint({640, 960}, &camera), {0, 0}, 1e-2f);
    // This is the item's top-right corner, half its size of 200 x 100 from the pivot.
    ExpectNear(*item.ScreenPointToLocalPoint({740, 1010}, &camera), {100, 50}, 1e-2f);
    // One pixel in from the corner and not on it, because rounding on the way through the camera
    // could put an edge point on either side.
    EXPECT_TRUE(item.ContainsScreenPoint({739, 1009}, &camera));
    EXPECT_FALSE(item.ContainsScreenPoint({745, 960}, &camera));

    // The black bars narrow the camera, and the canvas with it.
    screen.SetSize(1536, 2048);
    // The canvas must take the camera's 1280 pixels and not the screen's 1536, and must do so
    // without being touched itself.
    camera.SetViewportRect({128.0f / 1536, 0, 1280.0f / 1536, 1});
    ExpectNear(rt.SizeDelta(), {1280, 2048}, 1e-2f);

    // A world-space canvas places itself like any object.
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    rt.SetSizeDelta({10, 10});
    // In the screen modes the canvas drives this size; here the value set by hand has to stay.
    EXPECT_EQ(rt.SizeDelta(), (Vector2{10, 10}));
}

TEST(RectGeometry, TheScreenRotatesOnlyWhereAutoRotationAllows) {
    Screen screen;
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));
    // The orientation is fixed at first, so turning the device changes nothing and reports false.
    EXPECT_FALSE(screen.RotateDevice(ScreenOrientation::LandscapeLeft));

    screen.SetOrientation(ScreenOrientation::AutoRotation);
    screen.SetAutorotateTo(ScreenOrientation::LandscapeLeft, false);
    EXPECT_FALSE(screen.RotateDevice(ScreenOrientation::LandscapeLeft));
    // An allowed turn swaps width and height, and the safe area is the whole screen in its new
    // shape.
    EXPECT_TRUE(screen.RotateDevice(ScreenOrientation::LandscapeRight));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(screen.Width(), 1920);
    EXPECT_EQ(screen.Height(), 1080);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1920, 1080}));

    // Choosing a fixed orientation ends auto rotation and turns the screen back at once, without a
    // device turn.
    screen.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_FALSE(screen.IsAutoRotating());
    EXPECT_EQ(screen.Width(), 1080);
    screen.SetSafeArea({0, 80, 1080, 1760});
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 80, 1080, 1760}));
    // A side of zero is refused with an exception and not clamped.
    EXPECT_THROW(screen.SetSize(0, 10), std::logic_error);
}

}  // namespace
}  // namespace tapcast::platform::scene
