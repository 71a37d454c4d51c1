/*
 * Checks the screen locker, which blocks input either over the whole screen or around one target.
 * A test scene holds a canvas with the locker, its full blocker and four edge panels, while a fake
 * screen helper supplies the target's rect. The two kinds of lock are independent: the full one is
 * counted, the one around a target is on or off, and the locker object stays active while either
 * holds. Init must come before a lock around a target.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/PointerDownTrigger.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "ui/scaling/IScreenHelper.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::ui {
namespace {

using platform::scene::Canvas;
using platform::scene::Rect;
using platform::scene::RectTransform;
using platform::scene::SceneObject;
using platform::scene::Vector2;
using platform::scene::Vector3;

// Tolerance in canvas units, for sizes calculated in float from screen fractions.
constexpr float kEps = 1e-3f;

// Answers the target's screen rect from a table the test fills.
class FakeScreenHelper final : public IScreenHelper {
public:
    explicit FakeScreenHelper(RectTransform& canvas) : _canvas(&canvas) {}

    // In fractions of the screen, measured from the bottom-left corner: {0.2, 0.3, 0.6, 0.1}
    // covers x from 0.2 to 0.8 and y from 0.3 to 0.4.
    Rect targetRect;
    mutable int rectQueries = 0;

    OrientationChanged& EvOrientationChanged() override { return _event; }
    Vector2 CursorToCanvasPos() const override { return {}; }
    // The transform passed in is ignored, so a test moves the target just by changing targetRect.
    Rect RectTransformToScreenRect(const RectTransform&) const override {
        ++rectQueries;
        return targetRect;
    }
    Vector3 CursorToWorldPos() const override { return {}; }
    Vector3 GetRtCanvasPos(const RectTransform&) const override { return {}; }
    Vector3 WorldPosToCanvasPos(Vector3 worldPos) const override { return worldPos; }
    RectTransform& GetMainCanvasRect() const override { return *_canvas; }
    platform::scene::Camera& GetMainCamera() const override { throw std::logic_error("no camera here"); }

private:
    RectTransform* _canvas;
    OrientationChanged _event;
};

// Only the screen helper is available. A locker that reached for another service would fail with
// that service's name.
class FakeContextForUi final : public shell::IContextForUi {
public:
    explicit FakeContextForUi(IScreenHelper& helper) : _helper(&helper) {}
    plix::PlixSignalsContext& PlixSignals() const override { throw std::logic_error("PlixSignals"); }
    shell::AssetsContext& Assets() const override { throw std::logic_error("Assets"); }
    IScreenHelper& ScreenHelper() const override { return *_helper; }
    modules::PaymentsManager& PaymentsManager() const override { throw std::logic_error("PaymentsManager"); }
    features::LocalizationNarrative& LocalizationNarrative() const override { throw std::logic_error("LocalizationNarrative"); }

private:
    IScreenHelper* _helper;
};

// A 1080 x 1920 overlay canvas with the locker stretched over it: the full-screen blocker
// and four panels anchored to the canvas edges, each 50 units deep until the locker sizes it.
struct LockerScene {
    // The canvas is created while helper is being initialised, which works only because host and
    // scene are declared, and so built, before it.
    LockerScene() : scene(host), helper(*CanvasRT(scene)), context(helper) {
        host.MakeCurrent();
        scene.MakeCurrent();
        SceneObject& lockerObject = scene.CreateUiObject("Locker", &helper.GetMainCanvasRect().Owner());
        Stretch(*lockerObject.GetRectTransform());
        locker = &lockerObject.AddComponent<UiScreenLocker>();
        total = &scene.CreateUiObject("Total", &lockerObject);
        Stretch(*total->GetRectTransform());
        top = &Panel("Top", {0, 1}, {1, 1}, {0.5f, 1});
        bot = &Panel("Bot", {0, 0}, {1, 0}, {0.5f, 0});
        left = &Panel("Left", {0, 0}, {0, 1}, {0, 0.5f});
        right = &Panel("Right", {1, 0}, {1, 1}, {1, 0.5f});
        locker->SetTotalLock(total);
        locker->SetPanels(top, bot, left, right);
        // Both objects start switched off, as with no lock held, so an active state seen later
        // comes from the locker.
        lockerObject.SetActive(false);
        total->SetActive(false);
    }

    static RectTransform* CanvasRT(platform::scene::Scene& scene) {
        SceneObject& canvas = scene.CreateUiObject("Canvas");
        canvas.AddComponent<Canvas>();
        return canvas.GetRectTransform();
    }
    // Anchors in opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent.
    static void Stretch(RectTransform& rt) {
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
    }
    // The pivot lies on the anchored edge, so a panel grows inwards from there when it is resized.
    RectTransform& Panel(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
        RectTransform& rt = *scene.CreateUiObject(name, &locker->Owner()).GetRectTransform();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta({50, 50});
        // Along a stretched axis the size delta is added to the parent's size, so it must be 0 to
        // span the canvas. Top and bottom panels thus end as {0, 50}, left and right ones as {50,
        // 0}.
        if (anchorMin.x != anchorMax.x) rt.SetSizeDelta({0, 50});
        if (anchorMin.y != anchorMax.y) rt.SetSizeDelta({50, 0});
        return rt;
    }
    void Init() {
        // The callback keeps a pointer to this scene, so the scene must stay where it is after
        // Init.
        locker->Init(context, [this] { ++taps; });
    }
    bool LockerActive() const { return locker->Owner().ActiveSelf(); }

    platform::FrameHost host;
    platform::scene::Scene scene;
    FakeScreenHelper helper;
    FakeContextForUi context;
    UiScreenLocker* locker = nullptr;
    SceneObject* total = nullptr;
    RectTransform* top = nullptr;
    RectTransform* bot = nullptr;
    RectTransform* left = nullptr;
    RectTransform* right = nullptr;
    // Belongs to no scene object; it only gives LockAroundRT something to refer to.
    RectTransform target;
    int taps = 0;
};

TEST(ScreenLocker, PanelsFrameTheTargetAndReachTenUnitsIntoIt) {
    struct Case {
        const char* name;
        Rect target;
        float top;
        float bot;
        float left;
        float right;
    };
    // Each panel reaches from its canvas edge to the target plus 10 units. For the middle band the
    // bottom is 0.3 * 1920 + 10 = 586 and the top 1920 - 768 + 10 = 1162, which leaves a hole 172
    // high over a target of 192. Where the target touches an edge, that panel is still 10 deep.
    const std::vector<Case> cases = {
        // 1080 wide: 0.2 * 1080 + 10 and 1080 - 0.8 * 1080 + 10; hole 628 of the target's 648.
        {"middle band", {0.2f, 0.3f, 0.6f, 0.1f}, 1920 - 0.4f * 1920 + 10, 0.3f * 1920 + 10, 226, 226},
        {"at the bottom-left corner", {0, 0, 0.5f, 0.25f}, 1920 - 480 + 10, 10, 10, 540 + 10},
        {"touching the top-right corner", {0.75f, 0.5f, 0.25f, 0.5f}, 10, 960 + 10, 810 + 10, 10},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the rect remembered from the previous one out of the
        // result.
        LockerScene s;
        s.Init();
        s.helper.targetRect = c.target;
        s.locker->LockAroundRT(s.target);
        EXPECT_NEAR(s.top->Height(), c.top, kEps) << c.name;
        EXPECT_NEAR(s.bot->Height(), c.bot, kEps) << c.name;
        EXPECT_NEAR(s.left->Width(), c.left, kEps) << c.name;
        EXPECT_NEAR(s.right->Width(), c.right, kEps) << c.name;
        // The other side of each panel is the scene's.
        EXPECT_NEAR(s.top->Width(), 1080, kEps) << c.name;
        EXPECT_NEAR(s.left->Height(), 1920, kEps) << c.name;
        EXPECT_TRUE(s.LockerActive()) << c.name;
        EXPECT_TRUE(s.locker->IsCustomLock()) << c.name;
        EXPECT_FALSE(s.total->ActiveSelf()) << c.name;
    }
}

TEST(ScreenLocker, AnUnchangedTargetKeepsThePanelsAndAMovedOneResizesThem) {
    LockerScene s;
    s.Init();
    s.helper.targetRect = {0.2f, 0.3f, 0.6f, 0.1f};
    s.locker->LockAroundRT(s.target);
    // Marks the panel: an unchanged target must not touch it.
    s.left->SetSizeDelta({1, 0});
    s.locker->LockAroundRT(s.target);
    EXPECT_NEAR(s.left->Width(), 1, kEps);
    // The left edge moves to 0.1 * 1080 = 108, plus 10 makes 118. The right edge moves along to
    // 0.7 of the width, so the right panel becomes 334.
    s.helper.targetRect.x = 0.1f;
    s.locker->LockAroundRT(s.target);
    EXPECT_NEAR(s.left->Width(), 118, kEps);
    EXPECT_NEAR(s.right->Width(), 1080 - 0.7f * 1080 + 10, kEps);
}

TEST(ScreenLocker, ALockAfterAnUnlockOnTheSameTargetShowsTheLockerAgain) {
    LockerScene s;
    s.Init();
    s.helper.targetRect = {0.2f, 0.3f, 0.6f, 0.1f};
    s.locker->LockAroundRT(s.target);
    s.locker->UnlockAroundRT();
    EXPECT_FALSE(s.LockerActive());
    EXPECT_FALSE(s.locker->IsCustomLock());
    // The sizes and the remembered rect stay.
    EXPECT_NEAR(s.left->Width(), 226, kEps);
    // Since the rect is kept, the next lock finds it unchanged and skips the sizing, but it must
    // still activate the locker.
    EXPECT_EQ(s.locker->PrevTargetRect(), s.helper.targetRect);

    s.locker->LockAroundRT(s.target);
    EXPECT_TRUE(s.LockerActive());
    EXPECT_TRUE(s.locker->IsCustomLock());
    EXPECT_NEAR(s.left->Width(), 226, kEps);
}

TEST(ScreenLocker, AZeroTargetRectIsSizedOnTheFirstLock) {
    LockerScene s;
    s.Init();
    // An empty rect equals a default one, so a comparison with a remembered rect that starts out
    // empty would wrongly skip the first sizing. The top panel comes to 1920 + 10 = 1930, more
    // than the canvas height.
    s.helper.targetRect = {};
    s.locker->LockAroundRT(s.target);
    EXPECT_NEAR(s.bot->Height(), 10, kEps);
    EXPECT_NEAR(s.top->Height(), 1930, kEps);
}

TEST(ScreenLocker, LockAllIsCounted) {
    LockerScene s;
    s.Init();
    // Two locks need two unlocks, so independent callers can overlap without releasing each
    // other's lock.
    s.locker->LockAll();
    s.locker->LockAll();
    EXPECT_TRUE(s.LockerActive());
    EXPECT_TRUE(s.total->ActiveSelf());

    s.locker->UnlockAll();  // counter 2 -> 1: still locked
    EXPECT_EQ(s.locker->TotalCounter(), 1);
    EXPECT_TRUE(s.LockerActive());
    EXPECT_TRUE(s.total->ActiveSelf());

    s.locker->UnlockAll();  // 1 -> 0
    EXPECT_FALSE(s.total->ActiveSelf());
    EXPECT_FALSE(s.LockerActive());
}

TEST(ScreenLocker, BothLocksAtOnceEachKeepTheLockerUntilBothAreGone) {
    LockerScene s;
    s.Init();
    s.helper.targetRect = {0.2f, 0.3f, 0.6f, 0.1f};
    s.locker->LockAll();
    s.locker->LockAroundRT(s.target);
    // The full blocker goes off with its own counter, although the locker object has to stay on.
    s.locker->UnlockAll();
    EXPECT_FALSE(s.total->ActiveSelf());
    EXPECT_TRUE(s.LockerActive());  // the lock around the target holds it

    // The same check in the other order: the target lock is released first while a full lock is
    // held.
    s.locker->LockAll();
    s.locker->UnlockAroundRT();
    EXPECT_TRUE(s.LockerActive());  // the lock-all holds it
    EXPECT_TRUE(s.total->ActiveSelf());
    s.locker->UnlockAll();
    EXPECT_FALSE(s.LockerActive());
}

TEST(ScreenLocker, APressOnAnyPanelCallsTheTapCallback) {
    LockerScene s;
    s.Init();
    // Without this rule a repeated Init would stack up triggers and one press would count twice.
    s.Init();  // a second Init keeps one trigger per panel
    s.helper.targetRect = {0.2f, 0.3f, 0.6f, 0.1f};
    s.locker->LockAroundRT(s.target);
    for (RectTransform* panel : {s.top, s.bot, s.left, s.right}) {
        EXPECT_EQ(panel->Owner().GetComponents<platform::scene::PointerDownTrigger>().size(), 1u);
        s.scene.Events().SimulateTap(panel->Owner());
    }
    EXPECT_EQ(s.taps, 4);

    // Without a callback a press does nothing.
    s.locker->Init(s.context, {});
    s.scene.Events().SimulateTap(s.top->Owner());
    EXPECT_EQ(s.taps, 4);
}

TEST(ScreenLocker, MisuseIsRefused) {
    LockerScene s;
    // The fixture builds the locker without calling Init, so this lock comes too early and throws.
    EXPECT_THROW(s.locker->LockAroundRT(s.target), std::logic_error);
    // A single missing panel is enough for Init to refuse, before any lock could use it.
    s.locker->SetPanels(s.top, nullptr, s.left, s.right);
    EXPECT_THROW(s.Init(), std::logic_error);
}

}  // namespace
}  // namespace tapcast::ui
