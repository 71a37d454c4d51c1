/*
 * Injects touches, keys and mouse buttons by hand and checks what each frame sees of them. Such a
 * change waits until the frame host steps, so the tests alternate between injecting and stepping,
 * then read the scene's input directly or through the lines a behaviour logged in its update. A
 * press and a release injected together are spread over two frames, so that neither is lost. Ended
 * and cancelled touches stay listed for one frame before they go.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {
namespace {

// What the game sees in its update: the first touch and the primary pointer.
class Reader final : public Behaviour {
public:
    // One line for each Update: the touch count, then the first touch's phase, position and x
    // delta, then the state of mouse button 0, as in "1 moved 30,20 d20 held".
    std::vector<std::string> seen;
    void Update() override {
        const Input& in = GetScene().GetInput();
        std::string s = std::to_string(in.TouchCount());
        if (in.TouchCount() > 0) {
            const Touch& t = in.GetTouch(0);
            // Indexed by the value of TouchPhase, so the names must stand in the order of that
            // enum; a phase added or moved there has to be followed here.
            static const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
            s += std::string(" ") + kPhases[static_cast<int>(t.phase)] + " " + std::to_string(static_cast<int>(t.position.x)) +
                 "," + std::to_string(static_cast<int>(t.position.y)) + " d" + std::to_string(static_cast<int>(t.deltaPosition.x));
        }
        // The test that uses this log injects touches alone, so these words also show the touch
        // standing in for mouse button 0.
        s += in.GetMouseButton(0) ? " held" : "";
        s += in.GetMouseButtonDown(0) ? " down" : "";
        s += in.GetMouseButtonUp(0) ? " up" : "";
        seen.push_back(s);
    }
};

struct World {
    World() : scene(host) {}
    // The declaration order is needed: the scene is built from the host, and the input and the
    // reader are both taken from the scene.
    FrameHost host;
    Scene scene;
    Input& input = scene.GetInput();
    Reader& reader = scene.CreateObject("reader").AddComponent<Reader>();
};

TEST(Input, TouchesGoThroughTheirPhasesOneFrameAtATime) {
    World w;
    w.host.StepFrames(1);  // the reader starts
    // Drops the line of the starting frame, so the log begins with the first touch.
    w.reader.seen.clear();
    w.input.TouchDown({10, 20});
    // The second frame has no new change, which is what turns began into stationary.
    w.host.StepFrames(2);
    // The finger was at x 10, so the move to 30 is logged as d20; the later ended line is back to
    // d0.
    w.input.TouchMove({30, 20});
    w.host.StepFrames(1);
    w.input.TouchUp();
    w.host.StepFrames(2);
    // A tap inside one frame still shows its press and, next frame, its release.
    w.input.TouchDown({5, 5});
    w.input.TouchUp();
    w.host.StepFrames(3);
    // The steps above add up to 2 + 1 + 2 + 3 = 8 frames, one line each. In a release frame the
    // touch still counts, but the button reads as up and no longer as held.
    EXPECT_EQ(w.reader.seen, (std::vector<std::string>{
                                 "1 began 10,20 d0 held down",
                                 "1 stationary 10,20 d0 held",
                                 "1 moved 30,20 d20 held",
                                 "1 ended 30,20 d0 up",
                                 "0",
                                 "1 began 5,5 d0 held down",
                                 "1 ended 5,5 d0 up",
                                 "0",
                             }));
}

TEST(Input, InjectedChangesWaitForTheNextFramesInputPhase) {
    World w;
    w.host.StepFrames(1);
    w.input.TouchDown({1, 1});
    EXPECT_EQ(w.input.TouchCount(), 0);
    // One call stands for a press and its release: the key is down in the first frame, up in the
    // second and idle in the third.
    w.input.PressKey("T");
    EXPECT_FALSE(w.input.GetKeyDown("t"));
    w.host.StepFrames(1);
    EXPECT_EQ(w.input.TouchCount(), 1);
    EXPECT_TRUE(w.input.GetKeyDown("t"));
    EXPECT_TRUE(w.input.GetKey("T"));
    EXPECT_TRUE(w.input.AnyKeyDown());
    w.host.StepFrames(1);
    EXPECT_FALSE(w.input.GetKeyDown("T"));
    EXPECT_TRUE(w.input.GetKeyUp("T"));
    w.host.StepFrames(1);
    EXPECT_FALSE(w.input.GetKeyUp("T"));
    EXPECT_FALSE(w.input.GetKey("Q"));
}

TEST(Input, TheMouseHasItsOwnButtonsUnlessATouchStandsForIt) {
    World w;
    w.input.SetMousePosition({100, 200});
    w.input.SetMouseButton(0, true);
    // Released before any step, yet the next frame still shows the press and the one after it the
    // release, as with a touch.
    w.input.SetMouseButton(0, false);
    w.host.StepFrames(1);
    EXPECT_TRUE(w.input.GetMouseButtonDown(0));
    EXPECT_TRUE(w.input.PointerDown());
    EXPECT_EQ(w.input.PointerPosition(), (Vector2{100, 200}));
    w.host.StepFrames(1);
    EXPECT_TRUE(w.input.GetMouseButtonUp(0));
    EXPECT_FALSE(w.input.GetMouseButton(0));

    w.input.TouchDown({7, 8});
    w.host.StepFrames(1);
    // With a touch present the mouse calls answer for the touch, although the mouse itself was
    // left at (100, 200).
    EXPECT_EQ(w.input.MousePosition(), (Vector2{7, 8}));
    EXPECT_TRUE(w.input.GetMouseButton(0));
    EXPECT_EQ(w.input.PointerPosition(), (Vector2{7, 8}));
    // Takes effect at once, without a step. The mouse's own position and button come back, while
    // the pointer calls still follow the touch.
    w.input.SetSimulateMouseWithTouches(false);
    EXPECT_EQ(w.input.MousePosition(), (Vector2{100, 200}));
    EXPECT_FALSE(w.input.GetMouseButton(0));
    EXPECT_TRUE(w.input.PointerHeld());
    // A bad button or finger number throws at the call itself, not at the next step.
    EXPECT_THROW(w.input.SetMouseButton(3, true), std::out_of_range);
    EXPECT_THROW(w.input.TouchDown({0, 0}, 10), std::out_of_range);
}

TEST(Input, TouchesAreListedInTheOrderTheyBegan) {
    World w;
    w.input.TouchDown({1, 1}, 3);
    w.host.StepFrames(1);
    w.input.TouchDown({2, 2}, 0);
    w.host.StepFrames(1);
    ASSERT_EQ(w.input.TouchCount(), 2);
    // The index is the order of arrival, not the finger number: finger 3 came first, so finger 0
    // is at index 1.
    EXPECT_EQ(w.input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(w.input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(w.input.GetTouch(1).phase, TouchPhase::Began);
    w.input.TouchCancel(3);
    w.host.StepFrames(1);
    EXPECT_EQ(w.input.GetTouch(0).phase, TouchPhase::Canceled);
    w.host.StepFrames(1);
    ASSERT_EQ(w.input.TouchCount(), 1);
    // With finger 3 gone, finger 0 moves from index 1 to 0, so an index must not be kept across
    // frames to follow a finger.
    EXPECT_EQ(w.input.GetTouch(0).fingerId, 0);
    EXPECT_THROW(w.input.GetTouch(1), std::out_of_range);
}

}  // namespace
}  // namespace tapcast::platform::scene
