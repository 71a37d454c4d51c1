// The window's own event path on SDL's offscreen driver: events pushed into SDL's queue, as
// the system queues them, reach the scene as the player's finger and keys, and the window's
// lifecycle as pause, resume and quit requests.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/frame/FrameHost.h"
#include "platform/render/GameWindow.h"
#include "platform/scene/Button.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::render {
namespace {

using scene::SceneObject;

// One window, scene and button for a test. Presses are given in window coordinates with y down,
// while the scene counts y up from the bottom, so a window y of 150 becomes 500 - 150 = 350.
struct Windowed {
    Windowed() : scene(host), window(WindowSettings{.width = 300, .height = 500, .offscreen = true}) {
        // Runs before the canvas and the button are set up, so the scene has met the window by
        // then; the first test reads the 300 by 500 screen with no Frame() in between.
        window.BeginFrame(scene);
        SceneObject& canvasObject = scene.CreateUiObject("Canvas");
        canvasObject.AddComponent<scene::Canvas>();
        canvasObject.AddComponent<scene::GraphicRaycaster>();
        button.GetRectTransform()->SetAnchoredPosition({-50, 100});  // centre at (100, 350), y up
        // Around that centre the box spans x 60 to 140 and y 330 to 370. Window points (100, 150)
        // and (110, 140) fall inside it, while (250, 450), at screen y 50, falls outside.
        button.GetRectTransform()->SetSizeDelta({80, 40});
        button.SetParent(&canvasObject, false);
        button.AddComponent<scene::Image>();
        // The listener keeps this object's address, so a Windowed has to stay where it was built.
        button.AddComponent<scene::Button>().OnClick().AddListener([this] { ++clicks; });
    }
    // The order matters: BeginFrame turns the queued events into input before Step runs the frame
    // that reads it. The other way round, the scene would see each event one frame late. The
    // result covers the events of this call.
    WindowEvents Frame() {
        const WindowEvents events = window.BeginFrame(scene);
        host.Step();
        window.Draw(scene);
        return events;
    }

    // Members are built in this order: the scene needs the host, and the button's initialiser
    // calls the scene, so neither may move up. The constructor body, which sets up the button,
    // runs after all of them.
    FrameHost host;
    scene::Scene scene;
    GameWindow window;
    SceneObject& button = scene.CreateUiObject("Button");
    int clicks = 0;
};

TEST(GameWindowEvents, TheMouseIsFingerZeroInScreenPixelsWithYUp) {
    Windowed w;
    EXPECT_EQ(w.scene.GetScreen().Width(), 300);
    EXPECT_EQ(w.scene.GetScreen().Height(), 500);
    // Window (100, 150) from the top is screen (100, 350) from the bottom: the button.
    ASSERT_TRUE(window_events::PushMouseButton(w.window, 100, 150, true));
    w.Frame();
    const scene::Input& input = w.scene.GetInput();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, scene::TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 100);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 350);
    // A drag moves the finger.
    ASSERT_TRUE(window_events::PushMouseMotion(w.window, 110, 140, true));
    w.Frame();
    EXPECT_EQ(input.GetTouch(0).phase, scene::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 360);
    ASSERT_TRUE(window_events::PushMouseButton(w.window, 110, 140, false));
    // The release at (110, 140) is still inside the button, so the drag of 10 pixels does not cost
    // the click.
    w.Frame();
    EXPECT_EQ(w.clicks, 1) << "press and release over the button is a click";
    // The ended touch stays listed during the frame of its release and is gone one frame later.
    w.Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    // Moving without a button held is no touch; a click elsewhere is no click on it.
    ASSERT_TRUE(window_events::PushMouseMotion(w.window, 20, 20, false));
    w.Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    ASSERT_TRUE(window_events::PushMouseButton(w.window, 250, 450, true));
    ASSERT_TRUE(window_events::PushMouseButton(w.window, 250, 450, false));
    // Press and release arrive in one pump, but the release shows a frame after the press, so a
    // wrong click could appear as late as the second frame.
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.clicks, 1);
}

TEST(GameWindowEvents, KeysArePassedByName) {
    Windowed w;
    ASSERT_TRUE(window_events::PushKey(w.window, "Q", true));
    w.Frame();
    EXPECT_TRUE(w.scene.GetInput().GetKeyDown("Q"));
    // The key was pushed as "Q"; the look-up ignores case.
    EXPECT_TRUE(w.scene.GetInput().GetKey("q"));
    ASSERT_TRUE(window_events::PushKey(w.window, "Q", false));
    w.Frame();
    EXPECT_TRUE(w.scene.GetInput().GetKeyUp("Q"));
}

TEST(GameWindowEvents, CloseMinimiseAndFocusAskForQuitPauseAndResume) {
    struct Case {
        const char* name;
        std::vector<const char*> events;
        bool close;
        // True asks for a pause, false for a resume, and no value means that this pump changed
        // nothing for the game.
        std::optional<bool> pause;
    };
    const Case cases[] = {
        {"close", {"close"}, true, std::nullopt},
        {"minimise", {"minimise"}, false, true},
        {"focus lost", {"focus-lost"}, false, true},
        {"minimise and restore in one pump", {"minimise", "restore"}, false, std::nullopt},
        {"focus lost then minimised pauses once", {"focus-lost", "minimise"}, false, true},
    };
    for (const Case& c : cases) {
        // The window remembers between pumps whether it is minimised or without focus, so each row
        // gets a new one and starts in the foreground.
        Windowed w;
        for (const char* e : c.events) ASSERT_TRUE(window_events::PushWindowEvent(w.window, e)) << c.name;
        // One call takes the row's events together, and pause tells the net change: minimise and
        // restore end where they began, so no value comes back.
        const WindowEvents events = w.Frame();
        EXPECT_EQ(events.closeRequested, c.close) << c.name;
        EXPECT_EQ(events.pause, c.pause) << c.name;
    }
    // Back only when neither minimised nor left: restoring a window still without the focus
    // keeps the game in the background.
    Windowed w;
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "minimise"));
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "focus-lost"));
    EXPECT_EQ(w.Frame().pause, true);
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "restore"));
    EXPECT_EQ(w.Frame().pause, std::nullopt);
    // The second of the two reasons for the pause goes here, so this is the frame that reports the
    // resume.
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "focus-gained"));
    EXPECT_EQ(w.Frame().pause, false);
}

TEST(GameWindowEvents, AFingerDownWhenTheWindowIsLeftIsLifted) {
    Windowed w;
    ASSERT_TRUE(window_events::PushMouseButton(w.window, 100, 150, true));
    w.Frame();
    ASSERT_TRUE(w.scene.GetInput().PointerHeld());
    // No button release is pushed: losing the focus has to end the touch by itself, or the game
    // would go on seeing a held finger while the player is away.
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "focus-lost"));
    w.Frame();
    w.Frame();
    EXPECT_FALSE(w.scene.GetInput().PointerHeld());
}

TEST(GameWindowEvents, AResizeReachesTheScreenOnceAtTheNextFrame) {
    Windowed w;
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "resize", 320, 480));
    // Both sizes wait in the queue for the same pump; the later one, 360 by 640, is what the
    // screen gets, and the frame after reports no resize.
    ASSERT_TRUE(window_events::PushWindowEvent(w.window, "resize", 360, 640));
    const WindowEvents events = w.Frame();
    EXPECT_TRUE(events.resized);
    EXPECT_EQ(w.scene.GetScreen().Width(), 360);
    EXPECT_EQ(w.scene.GetScreen().Height(), 640);
    EXPECT_FALSE(w.Frame().resized);
}

}  // namespace
}  // namespace tapcast::platform::render
