/*
 * Checks how cameras and UI items are fitted to phones and tablets, in three layers. The static
 * calculations (interpolation factor, tablet test, viewport) are fed plain numbers. Whole fits run
 * on ScalerScene: a test sets the screen, platform and items, calls InitAndScale, then reads the
 * cameras, panels and rotation flags. Rotation tests start from RotatedTablet, which has already
 * had its first fit, and advance the host by frames, because the follow-up is spread over several
 * of them. Items have to be in the scene before InitAndScale to be scaled.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/scaling/ScreenScalerItemCamera.h"
#include "ui/scaling/ScreenScalerItemPosY.h"
#include "ui/scaling/ScreenScalerItemRelativeSize.h"
#include "ui/scaling/ScreenScalerItemSizeY.h"

namespace tapcast::ui {
namespace {

using platform::FrameHost;
using platform::FrameHostSettings;
using platform::scene::Camera;
using platform::scene::Canvas;
using platform::scene::CanvasRenderMode;
using platform::scene::Rect;
using platform::scene::RectTransform;
using platform::scene::Scene;
using platform::scene::SceneObject;
using platform::scene::Screen;
using platform::scene::ScreenOrientation;
using platform::scene::Vector2;
using platform::scene::Vector3;

// Wide enough for expected values written with four digits: 1/12 appears as 0.0833, and 0.5556 for
// 5/9 shifts an expected camera size by about 0.00014.
constexpr float kEps = 1e-3f;

// Runs a call in its Update: stands for something that keeps resizing the canvas.
class UpdateProbe final : public platform::scene::Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Checked first because calling an empty std::function throws std::bad_function_call; a
        // probe without a callback simply does nothing.
        if (onUpdate) onUpdate();
    }
};

// A game scene as the scaler expects it: main and back cameras, a main canvas drawn by the
// main camera at a 1080-wide reference, a camera item on the main camera, and UI items.
struct ScalerScene {
    // Builds the scene but leaves InitAndScale to the test, so that items, safe area and platform
    // can still be set before the first fit. The host and then the scene are made current before
    // any object is created. The orientation listener captures this, so a ScalerScene has to stay
    // where it was built: a copy or a moved one would still count into the old object.
    ScalerScene(int width, int height, float dpi) : host(FrameHostSettings{}), scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
        Screen& screen = scene.GetScreen();
        screen.SetSize(width, height);
        screen.SetDpi(dpi);
        screen.SetOrientation(ScreenOrientation::AutoRotation);

        SceneObject& cameraObject = scene.CreateObject("MainCamera");
        mainCamera = &cameraObject.AddComponent<Camera>();
        mainCamera->SetMain(true);
        cameraItem = &cameraObject.AddComponent<ScreenScalerItemCamera>();
        backCamera = &scene.CreateObject("BackCamera").AddComponent<Camera>();

        SceneObject& canvasObject = scene.CreateUiObject("Canvas");
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(mainCamera);
        // With 0 the canvas keeps its 1080 width and its height follows the camera's column: 2160
        // on a 1080 x 2160 phone, 1728 in a tablet's 1280 x 2048 column.
        canvas.SetReferenceResolution({1080, 1920}, 0);
        canvasRT = canvasObject.GetRectTransform();

        scaler = &scene.CreateObject("Scaler").AddComponent<ScreenScaler>();
        scaler->SetMainCamera(mainCamera);
        scaler->SetBackCamera(backCamera);
        scaler->SetMainCanvasRT(canvasRT);
        scaler->EvOrientationChanged().Subscribe([this] { ++orientationEvents; });
    }

    // Both anchors sit on one point, so the size delta is the panel's own size and the position is
    // counted from that point to the panel's middle. Anchored at the top, position -500 with
    // height 200 puts the edges at -400 and -600.
    RectTransform& Panel(const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
        RectTransform& rt = *scene.CreateUiObject(name, &canvasRT->Owner()).GetRectTransform();
        rt.SetAnchors(anchor, anchor);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }

    float CameraY() const { return mainCamera->GetTransform().Position().y; }

    // The scene is built from the host, so the host has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    FrameHost host;
    Scene scene;
    Camera* mainCamera = nullptr;
    Camera* backCamera = nullptr;
    RectTransform* canvasRT = nullptr;
    ScreenScalerItemCamera* cameraItem = nullptr;
    ScreenScaler* scaler = nullptr;
    int orientationEvents = 0;
};

// Uses EXPECT rather than ASSERT, so one failing side does not hide the other three.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.width, expected.width, kEps);
    EXPECT_NEAR(actual.height, expected.height, kEps);
}

// The expected t is (ratio - A) / (B - A) over the aspects width / height, held between 0 and 1.
// For 1080 x 2160 that is (0.5 - 0.5625) / (0.45 - 0.5625) = 0.5556; with the references swapped
// it is (0.5 - 0.45) / (0.5625 - 0.45) = 0.4444. Two equal references would make the divisor zero,
// so that case has to come out as 0, which means screen A's values.
TEST(ScreenScalerItem, InterpolationFactorRunsFromScreenAToScreenBAndHoldsOutside) {
    struct Case {
        const char* name;
        float ratio;
        Vector2 screenA;
        Vector2 screenB;
        float t;
    };
    const Vector2 a{1080, 1920};
    const Vector2 b{1080, 2400};
    const std::vector<Case> cases = {
        {"screen A's aspect", 0.5625f, a, b, 0},
        {"screen B's aspect", 0.45f, a, b, 1},
        {"1080 x 2160 between them", 0.5f, a, b, 0.5556f},
        {"wider than A (a tablet column)", 0.625f, a, b, 0},
        {"narrower than B", 0.4f, a, b, 1},
        {"references swapped: B is the wider", 0.5f, b, a, 0.4444f},
        {"both references alike", 0.5f, a, a, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AScreenScalerItem::InterpolationFactor(c.ratio, c.screenA, c.screenB), c.t, 1e-4f) << c.name;
}

TEST(ScreenScaler, TabletTestBySidesThenByDiagonal) {
    struct Case {
        const char* name;
        Vector2 screen;
        float dpi;
        bool tablet;
    };
    const std::vector<Case> cases = {
        {"1080 x 1920 phone, 5.2 in", {1080, 1920}, 420, false},
        {"1536 x 2048, sides 0.75", {1536, 2048}, 264, true},
        {"landscape sides count the same", {2048, 1536}, 264, true},
        {"exactly 0.625", {1000, 1600}, 420, true},
        {"phone-shaped, 7.3 in diagonal", {1080, 1920}, 300, true},
        {"no density reported: sides alone", {1080, 1920}, 0, false},
        {"negative density: sides alone", {1080, 1920}, -1, false},
        {"no density, tablet sides", {1536, 2048}, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenScaler::IsTablet(c.screen, c.dpi), c.tablet) << c.name;
}

// The column is 0.625 of the screen height wide, as a share of the screen width, and the rest is
// split evenly. For 1536 x 2048: 2048 * 0.625 = 1280, 1280 / 1536 = 0.8333, and (1 - 0.8333) / 2 =
// 0.0833 stays free on the left. In landscape it is 1536 * 0.625 = 960, and 960 / 2048 = 0.46875.
TEST(ScreenScaler, ViewportIsACentredColumnOnTabletsNeverWiderThanTheScreen) {
    ExpectRect(ScreenScaler::ViewportFor({1080, 1920}, 420), {0, 0, 1, 1});
    ExpectRect(ScreenScaler::ViewportFor({1536, 2048}, 264), {0.0833f, 0, 0.8333f, 1});
    ExpectRect(ScreenScaler::ViewportFor({2048, 1536}, 264), {0.2656f, 0, 0.46875f, 1});
    // A large phone-shaped device passes by its diagonal; 1920 * 0.625 / 1080 would be 1.11.
    ExpectRect(ScreenScaler::ViewportFor({1080, 1920}, 300), {0, 0, 1, 1});
}

TEST(ScreenScaler, PhoneBetweenTheReferencesIsInterpolatedAndFittedOnce) {
    ScalerScene s(1080, 2160, 420);
    s.scaler->InitAndScale();

    ExpectRect(s.mainCamera->ViewportRect(), {0, 0, 1, 1});
    EXPECT_FALSE(s.backCamera->Owner().ActiveSelf());
    // 5/9, from the aspect 0.5 between 0.5625 and 0.45. It gives a camera size of about 14.722 and
    // a camera height of about 2.222.
    const float t = 0.5556f;
    EXPECT_NEAR(s.mainCamera->OrthographicSize(), 13 + t * (16.1f - 13), kEps);
    EXPECT_NEAR(s.CameraY(), 1 + t * (3.2f - 1), kEps);
    EXPECT_FALSE(s.scaler->AllowRotation());
    EXPECT_FALSE(s.scaler->Enabled());
    const Screen& screen = s.scene.GetScreen();
    EXPECT_FALSE(screen.AutorotateTo(ScreenOrientation::LandscapeLeft));
    EXPECT_FALSE(screen.AutorotateTo(ScreenOrientation::LandscapeRight));
    EXPECT_EQ(s.scaler->ScreenSize(), (Vector2{1080, 2160}));
    EXPECT_NEAR(s.scaler->CanvasSize().x, 1080, kEps);
    EXPECT_NEAR(s.scaler->CanvasSize().y, 2160, kEps);

    // Disabled: a rotation is never followed.
    s.scene.GetScreen().SetSize(2160, 1080);
    // Ten frames are enough to show this: a tablet in the rotation tests has followed a turn by
    // the sixth.
    s.host.StepFrames(10);
    EXPECT_EQ(s.orientationEvents, 0);
}

TEST(ScreenScaler, PhonesAtTheReferenceScreensGetTheirTunedValues) {
    struct Case {
        int width;
        int height;
        // The expected size and height are the camera item's defaults, since the fixture sets no
        // values on it. Changing those defaults means changing these numbers and the ones in the
        // interpolation test.
        float orthoSize;
        float y;
    };
    for (const Case& c : {Case{1080, 1920, 13, 1}, Case{1080, 2400, 16.1f, 3.2f}}) {
        ScalerScene s(c.width, c.height, 420);
        s.scaler->InitAndScale();
        EXPECT_NEAR(s.mainCamera->OrthographicSize(), c.orthoSize, kEps) << c.height;
        EXPECT_NEAR(s.CameraY(), c.y, kEps) << c.height;
    }
}

TEST(ScreenScaler, TabletGetsBlackBarsTheBackCameraAndRotation) {
    ScalerScene s(1536, 2048, 264);
    // Switched off beforehand, so that finding it active afterwards proves the fit turned it on.
    s.backCamera->Owner().SetActive(false);
    s.scaler->InitAndScale();

    ExpectRect(s.mainCamera->ViewportRect(), {0.0833f, 0, 0.8333f, 1});
    EXPECT_TRUE(s.backCamera->Owner().ActiveSelf());
    // The column's aspect 0.625 lies beyond screen A's: every item at its A values.
    EXPECT_NEAR(s.mainCamera->OrthographicSize(), 13, kEps);
    EXPECT_NEAR(s.CameraY(), 1, kEps);
    EXPECT_TRUE(s.scaler->AllowRotation());
    EXPECT_TRUE(s.scaler->Enabled());
    EXPECT_TRUE(s.scene.GetScreen().AutorotateTo(ScreenOrientation::LandscapeLeft));
    EXPECT_TRUE(s.scene.GetScreen().AutorotateTo(ScreenOrientation::LandscapeRight));
    // The same column in pixels: (1536 - 1280) / 2 = 128 from the left, 1280 wide and the full
    // 2048 high.
    ExpectRect(s.scaler->ScreenViewport(), {128, 0, 1280, 2048});
}

TEST(ScreenScaler, ZeroDensityPhoneStaysAPhone) {
    ScalerScene s(1080, 1920, 0);
    s.scaler->InitAndScale();
    ExpectRect(s.mainCamera->ViewportRect(), {0, 0, 1, 1});
    EXPECT_FALSE(s.backCamera->Owner().ActiveSelf());
    EXPECT_FALSE(s.scaler->AllowRotation());
}

// The aspect 1080 / 1920 is screen A's, so the first number of each SetPosYs or SetSizeYs pair
// applies. The offset pushes away from the screen edge: positions from the top go further
// negative, positions from the bottom go up, and sizes grow. On an iPhone this gives -180, 150,
// 380 and 200. The safe area is the same for all three platforms, so the difference comes from the
// platform alone.
TEST(ScreenScaler, UiItemsFollowTheSafeAreaOfTheirPlatform) {
    struct Case {
        ERuntimePlatform platform;
        float top;
        float bottom;
    };
    // iPhone: top = canvas width / screen width * safe-area y - 20 = 100 - 20; bottom 50.
    for (const Case& c : {Case{ERuntimePlatform::Android, 0, 0}, Case{ERuntimePlatform::IPhone, 80, 50},
                          Case{ERuntimePlatform::Other, 0, 0}}) {
        ScalerScene s(1080, 1920, 420);
        s.scene.GetScreen().SetSafeArea({0, 100, 1080, 1720});
        s.scaler->SetPlatform(c.platform);
        auto& posTop = s.Panel("PosTop", {0.5f, 1}, {0, 0}, {100, 100}).Owner().AddComponent<ScreenScalerItemPosY>();
        posTop.SetFromTop(true);
        posTop.SetPosYs(-100, -200);
        auto& posBot = s.Panel("PosBot", {0.5f, 0}, {0, 0}, {100, 100}).Owner().AddComponent<ScreenScalerItemPosY>();
        posBot.SetPosYs(100, 200);
        auto& sizeTop = s.Panel("SizeTop", {0.5f, 1}, {0, 0}, {100, 100}).Owner().AddComponent<ScreenScalerItemSizeY>();
        sizeTop.SetFromTop(true);
        sizeTop.SetSizeYs(300, 400);
        auto& sizeBot = s.Panel("SizeBot", {0.5f, 0}, {0, 0}, {100, 100}).Owner().AddComponent<ScreenScalerItemSizeY>();
        sizeBot.SetSizeYs(150, 250);

        s.scaler->InitAndScale();
        const auto pos = [](const AScreenScalerItem& item) { return item.GetRectTransform()->AnchoredPosition(); };
        const auto size = [](const AScreenScalerItem& item) { return item.GetRectTransform()->SizeDelta(); };
        EXPECT_NEAR(pos(posTop).y, -100 - c.top, kEps);
        EXPECT_NEAR(pos(posBot).y, 100 + c.bottom, kEps);
        EXPECT_NEAR(size(sizeTop).y, 300 + c.top, kEps);
        EXPECT_NEAR(size(sizeBot).y, 150 + c.bottom, kEps);
        // The other axis is kept.
        EXPECT_EQ(pos(posTop).x, 0);
        EXPECT_EQ(size(sizeTop).x, 100);
    }
}

// The 195 is the item's default distance at screen A, as the test sets none. From the top, the
// near edge lands at -275 while the far one stays at -600: height 325, middle at -437.5. From the
// bottom, the edges are 245 and 600: height 355, middle at 422.5. Size and position have to change
// together, or the far edge would move.
TEST(ScreenScaler, RelativeSizeMovesTheNearEdgeAndKeepsTheFarOne) {
    ScalerScene s(1080, 1920, 420);
    s.scaler->SetPlatform(ERuntimePlatform::IPhone);
    s.scene.GetScreen().SetSafeArea({0, 100, 1080, 1720});  // top 80, bottom 50 on the canvas
    // Anchored at the top, bottom edge at -600: the top edge goes to -(195 + 80).
    RectTransform& fromTop = s.Panel("FromTop", {0.5f, 1}, {0, -500}, {300, 200});
    fromTop.Owner().AddComponent<ScreenScalerItemRelativeSize>().SetFromTop(true);
    // Anchored at the bottom, top edge at 600: the bottom edge goes to 195 + 50.
    RectTransform& fromBot = s.Panel("FromBot", {0.5f, 0}, {0, 500}, {300, 200});
    fromBot.Owner().AddComponent<ScreenScalerItemRelativeSize>();

    s.scaler->InitAndScale();
    EXPECT_NEAR(fromTop.SizeDelta().y, 600 - 275, kEps);
    EXPECT_NEAR(fromTop.AnchoredPosition().y, -600 + (600 - 275) / 2.0f, kEps);
    EXPECT_NEAR(fromBot.SizeDelta().y, 600 - 245, kEps);
    EXPECT_NEAR(fromBot.AnchoredPosition().y, (245 + 600) / 2.0f, kEps);
    EXPECT_EQ(fromTop.SizeDelta().x, 300);
    EXPECT_EQ(fromBot.AnchoredPosition().x, 0);
}

TEST(ScreenScaler, ItemsOnInactiveObjectsAreScaledAndLaterOnesAreNot) {
    ScalerScene s(1080, 2400, 420);
    RectTransform& hidden = s.Panel("Hidden", {0.5f, 0}, {0, 0}, {100, 100});
    hidden.Owner().AddComponent<ScreenScalerItemPosY>().SetPosYs(10, 20);
    hidden.Owner().SetActive(false);
    s.scaler->InitAndScale();
    EXPECT_NEAR(hidden.AnchoredPosition().y, 20, kEps);
    // The hidden panel's item and the fixture's camera item.
    EXPECT_EQ(s.scaler->ItemCount(), 2u);

    RectTransform& late = s.Panel("Late", {0.5f, 0}, {0, 0}, {100, 100});
    late.Owner().AddComponent<ScreenScalerItemPosY>().SetPosYs(10, 20);
    // Scaling again does not search the scene again: the late item keeps its y of 0, although its
    // values would have given 20 here.
    s.scaler->ScaleItems(true);
    EXPECT_EQ(late.AnchoredPosition().y, 0);
}

// Setting a null camera is accepted; the refusal comes from InitAndScale, which throws instead of
// fitting with an incomplete scene.
TEST(ScreenScaler, MissingSceneReferencesAreRefused) {
    ScalerScene s(1080, 1920, 420);
    s.scaler->SetBackCamera(nullptr);
    EXPECT_THROW(s.scaler->InitAndScale(), std::logic_error);
}

// A tablet turned to landscape: the follow-up waits for the screen, then for the canvas
// to stay put five frames, fits again and tells the listeners once.
struct RotatedTablet : ScalerScene {
    // The base constructor has built the scene by the time this body runs. The item is added with
    // its values before InitAndScale, which is when items are collected, and two frames pass
    // before a test turns the device.
    RotatedTablet() : ScalerScene(1536, 2048, 264) {
        scaler->SetPlatform(ERuntimePlatform::IPhone);
        scene.GetScreen().SetSafeArea({0, 100, 1536, 1900});
        posBot = &Panel("PosBot", {0.5f, 0}, {0, 0}, {100, 100});
        posBot->Owner().AddComponent<ScreenScalerItemPosY>().SetPosYs(100, 200);
        scaler->InitAndScale();
        host.StepFrames(2);
    }
    RectTransform* posBot = nullptr;
};

TEST(ScreenScalerRotation, LandscapeIsFittedWithoutSafeAreaAfterTheCanvasSettles) {
    RotatedTablet s;
    // Portrait fit with the iPhone offsets: bottom 50.
    EXPECT_NEAR(s.posBot->AnchoredPosition().y, 150, kEps);
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::LandscapeLeft));

    // Four frames are too few for the five-frame wait, and two more complete it. Both numbers hang
    // on that wait, so a change to its length shifts them.
    s.host.StepFrames(4);
    EXPECT_TRUE(s.scaler->IsFollowingRotation());
    EXPECT_EQ(s.orientationEvents, 0);
    s.host.StepFrames(2);
    EXPECT_EQ(s.orientationEvents, 1);
    EXPECT_FALSE(s.scaler->IsFollowingRotation());
    ExpectRect(s.mainCamera->ViewportRect(), {0.2656f, 0, 0.46875f, 1});
    EXPECT_EQ(s.scaler->ScreenSize(), (Vector2{2048, 1536}));
    ExpectRect(s.scaler->ScreenViewport(), {544, 0, 960, 1536});
    // The column's aspect is again 0.625, so the item keeps its screen A value of 100; the
    // portrait offset of 50 is gone.
    EXPECT_NEAR(s.posBot->AnchoredPosition().y, 100, kEps);

    // One turn gives one event: twenty quiet frames must not add another.
    s.host.StepFrames(20);
    EXPECT_EQ(s.orientationEvents, 1);
    // And back to portrait, with the offsets again.
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::Portrait));
    s.host.StepFrames(20);
    EXPECT_EQ(s.orientationEvents, 2);
    EXPECT_NEAR(s.posBot->AnchoredPosition().y, 150, kEps);
    ExpectRect(s.mainCamera->ViewportRect(), {0.0833f, 0, 0.8333f, 1});
}

TEST(ScreenScalerRotation, ACanvasStillResizingHoldsTheFitBack) {
    RotatedTablet s;
    UpdateProbe& probe = s.scene.CreateObject("Probe").AddComponent<UpdateProbe>();
    int resizes = 6;
    probe.onUpdate = [&] {
        // The counter drops before the width is computed, so the six changes run 1085, 1084, 1083,
        // 1082, 1081, 1080 and end at the fixture's own reference. From then on the canvas is left
        // alone and can settle.
        if (resizes-- > 0) s.canvasRT->Owner().GetComponent<Canvas>()->SetReferenceResolution({1080.0f + resizes, 1920}, 0);
    };
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::LandscapeRight));
    // Without the probe the fit is done by the sixth frame. Here ten frames pass without it,
    // because the wait counts from the last change of the canvas.
    s.host.StepFrames(10);
    EXPECT_EQ(s.orientationEvents, 0);
    s.host.StepFrames(3);
    EXPECT_EQ(s.orientationEvents, 1);
}

TEST(ScreenScalerRotation, APauseBeforeTheCanvasSettlesRedoesTheFollowUpOnce) {
    RotatedTablet s;
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::LandscapeLeft));
    s.host.StepFrames(3);
    ASSERT_TRUE(s.scaler->IsFollowingRotation());

    // A time scale of zero drops a follow-up that is under way, and within a single frame; the
    // turn itself is remembered for later.
    s.host.SetTimeScale(0);
    s.host.StepFrames(1);
    EXPECT_FALSE(s.scaler->IsFollowingRotation());
    s.host.StepFrames(30);
    EXPECT_EQ(s.orientationEvents, 0);

    s.host.SetTimeScale(1);
    // Three running frames before the pause and four after it make seven, more than the six an
    // undisturbed follow-up needs. That it is still going shows that the wait started afresh and
    // did not resume.
    s.host.StepFrames(4);
    EXPECT_TRUE(s.scaler->IsFollowingRotation());
    EXPECT_EQ(s.orientationEvents, 0);
    s.host.StepFrames(30);
    EXPECT_EQ(s.orientationEvents, 1);
    EXPECT_NEAR(s.posBot->AnchoredPosition().y, 100, kEps);
}

// Here the turn falls inside the pause, so no follow-up starts until time runs again. The turn
// must still be noticed then, although the screen has long since changed.
TEST(ScreenScalerRotation, ARotationDuringThePauseIsFollowedWhenTimeRuns) {
    RotatedTablet s;
    s.host.SetTimeScale(0);
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::LandscapeLeft));
    s.host.StepFrames(10);
    EXPECT_FALSE(s.scaler->IsFollowingRotation());
    s.host.SetTimeScale(1);
    s.host.StepFrames(10);
    EXPECT_EQ(s.orientationEvents, 1);
}

// Disabling interrupts a follow-up much as a pause does, with the clock running: nothing happens
// during the ten disabled frames, and enabling brings one complete follow-up with one event.
TEST(ScreenScalerRotation, DisablingMidwayRedoesTheFollowUpWhenEnabledAgain) {
    RotatedTablet s;
    ASSERT_TRUE(s.scene.GetScreen().RotateDevice(ScreenOrientation::LandscapeLeft));
    s.host.StepFrames(2);
    s.scaler->SetEnabled(false);
    s.host.StepFrames(10);
    EXPECT_EQ(s.orientationEvents, 0);
    s.scaler->SetEnabled(true);
    s.host.StepFrames(10);
    EXPECT_EQ(s.orientationEvents, 1);
}

TEST(ScreenHelper, PointerAndRectanglesInCanvasViewportAndWorldTerms) {
    ScalerScene s(1536, 2048, 264);
    s.scaler->InitAndScale();
    // Column 1280 x 2048 px on a 1080-wide reference: the canvas is 1080 x 1728.
    ASSERT_NEAR(s.scaler->CanvasSize().x, 1080, kEps);
    ASSERT_NEAR(s.scaler->CanvasSize().y, 1728, kEps);
    platform::scene::Input& input = s.scene.GetInput();

    // The middle of the screen. On the canvas x is (768 - 128) * 1080 / 1280 = 540 and y is 1024 *
    // 1728 / 2048 = 864, so this position is counted from the canvas corner.
    input.SetMousePosition({768, 1024});
    s.host.StepFrames(1);
    const Vector2 canvasPos = s.scaler->CursorToCanvasPos();
    EXPECT_NEAR(canvasPos.x, 540, kEps);
    EXPECT_NEAR(canvasPos.y, 864, kEps);

    // Left of the column: clamped to its edge, half the column width left of the camera.
    input.SetMousePosition({0, 1024});
    s.host.StepFrames(1);
    const Vector3 world = s.scaler->CursorToWorldPos();
    // The orthographic size 13 is half the view's height, so half its width is 13 * 0.625 = 8.125.
    // The pointer is at mid-height, which is the camera's own y of 1.
    EXPECT_NEAR(world.x, -13 * 0.625f, kEps);
    EXPECT_NEAR(world.y, 1, kEps);
    EXPECT_EQ(world.z, 0);

    // A first touch wins over the mouse.
    input.TouchDown({1408, 2048});
    s.host.StepFrames(1);
    const Vector3 corner = s.scaler->CursorToWorldPos();
    // The touch is at the column's top right corner, 128 + 1280 = 1408, so the result is (8.125,
    // 14). The mouse, still at the left, would have given -8.125.
    EXPECT_NEAR(corner.x, 13 * 0.625f, kEps);
    EXPECT_NEAR(corner.y, 1 + 13, kEps);

    // A centred rectangle half the canvas wide and a tenth high.
    RectTransform& target = s.Panel("Target", {0.5f, 0.5f}, {0, 0}, {540, 172.8f});
    // Shares of the canvas: 540 / 1080 = 0.5 and 172.8 / 1728 = 0.1, with (1 - 0.5) / 2 = 0.25 and
    // (1 - 0.1) / 2 = 0.45 left before them.
    ExpectRect(s.scaler->RectTransformToScreenRect(target), {0.25f, 0.45f, 0.5f, 0.1f});

    // The camera's centre is the canvas centre.
    const Vector3 centre = s.scaler->WorldPosToCanvasPos({0, 1, 0});
    // Counted from the canvas centre, unlike CursorToCanvasPos, where the same point is (540,
    // 864).
    EXPECT_NEAR(centre.x, 0, kEps);
    EXPECT_NEAR(centre.y, 0, kEps);
    EXPECT_EQ(&s.scaler->GetMainCanvasRect(), s.canvasRT);
    EXPECT_EQ(&s.scaler->GetMainCamera(), s.mainCamera);
}

}  // namespace
}  // namespace tapcast::ui
