#pragma once
// Pointer, touch and key input, injected by tests and the autoplay bot and read by the game.
// Injected changes wait until the next frame's input phase (the scene's Input hook), where
// they become the frame's state: the whole frame (its Update, routines, tweens, end of
// frame) reads one state. Each change is one frame's worth: a press and a release injected
// before the same frame show as down in that frame and up in the next, so no tap is lost.
//
// Touches have phases Began, Moved or Stationary while held, then Ended (or Canceled) for one
// frame. While simulateMouseWithTouches is on (the default), the first touch also stands for
// mouse button 0 and the mouse position, as on the devices. Keys are named ("T", "Escape"),
// compared without case.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kMaxFingers = 10;
    static constexpr int kMouseButtons = 3;

    // Injection. Finger ids are 0..9; others throw std::out_of_range.
    void TouchDown(Vector2 position, int fingerId = 0);
    void TouchMove(Vector2 position, int fingerId = 0);
    void TouchUp(int fingerId = 0);
    void TouchCancel(int fingerId = 0);
    void SetMousePosition(Vector2 position) { pendingMouse_ = position; }
    void SetMouseButton(int button, bool held);
    // Down in the next frame and up in the one after.
    void PressKey(std::string_view name);
    void SetKey(std::string_view name, bool held);
    void SetSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }

    // The frame's state.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    Vector2 MousePosition() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool AnyKeyDown() const;

    // The primary pointer: the first touch when there is one, else the mouse.
    Vector2 PointerPosition() const;
    bool PointerHeld() const;
    bool PointerDown() const;
    bool PointerUp() const;

    // Makes the injected changes the current state; called once per frame by the scene.
    void BeginFrame();

private:
    struct Finger {
        bool active = false;
        Touch touch;
        std::uint64_t order = 0;
        // Injected since the last frame.
        bool pendingDown = false;
        bool pendingUp = false;
        bool pendingCancel = false;
        Vector2 pendingPosition;
    };
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
        std::vector<bool> queue;  // injected states, one applied per frame
    };
    struct Key {
        std::string name;
        Button state;
    };

    Finger& FingerAt(int fingerId);
    Key& KeyNamed(std::string_view name);
    const Key* FindKey(std::string_view name) const;
    static void Apply(Button& button);
    bool MouseFromTouch() const { return simulateMouse_ && !touches_.empty(); }

    Finger fingers_[kMaxFingers];
    std::uint64_t lastOrder_ = 0;
    std::vector<Touch> touches_;
    Vector2 pendingMouse_;
    Vector2 mouse_;
    Button buttons_[kMouseButtons];
    std::vector<Key> keys_;
    bool simulateMouse_ = true;
};

}  // namespace tapcast::platform::scene
