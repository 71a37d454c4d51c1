/*
 * Turns injected input into one steady state per frame. The injecting calls only set pending flags
 * and positions or append to queues; BeginFrame consumes them, moves each finger through its
 * phases, rebuilds the touch list and steps the buttons and keys. The getters read that result, so
 * an injected change stays unseen until the next BeginFrame. The mouse getters let the first touch
 * stand in while simulation is on, whereas the Pointer getters prefer a touch whatever that switch
 * says.
 */
#include "platform/scene/Input.h"

#include <algorithm>
#include <stdexcept>

namespace tapcast::platform::scene {

namespace {

// Folds only A to Z, so other bytes of a name must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

Input::Finger& Input::FingerAt(int fingerId) {
    if (fingerId < 0 || fingerId >= kMaxFingers) throw std::out_of_range("Input: finger id out of range.");
    return fingers_[fingerId];
}

void Input::TouchDown(Vector2 position, int fingerId) {
    Finger& f = FingerAt(fingerId);
    f.pendingDown = true;
    // Press and move share this position: a move injected after the press but before the frame
    // makes the touch begin at the moved place, with no delta.
    f.pendingPosition = position;
}

void Input::TouchMove(Vector2 position, int fingerId) { FingerAt(fingerId).pendingPosition = position; }

void Input::TouchUp(int fingerId) { FingerAt(fingerId).pendingUp = true; }

void Input::TouchCancel(int fingerId) { FingerAt(fingerId).pendingCancel = true; }

void Input::SetMouseButton(int button, bool held) {
    if (button < 0 || button >= kMouseButtons) throw std::out_of_range("Input: mouse button out of range.");
    // Queued rather than stored, so a press and a release before the same frame each get a frame
    // of their own.
    buttons_[button].queue.push_back(held);
}

// Adds the key on first use, keeping that spelling. The reference points into a vector, so it
// holds only until another key is added; callers use it at once.
Input::Key& Input::KeyNamed(std::string_view name) {
    for (Key& k : keys_)
        if (SameName(k.name, name)) return k;
    keys_.push_back(Key{std::string(name), {}});
    return keys_.back();
}

// Lookup for the getters, which must not add keys: a name never injected gives null and reads as
// not held.
const Input::Key* Input::FindKey(std::string_view name) const {
    for (const Key& k : keys_)
        if (SameName(k.name, name)) return &k;
    return nullptr;
}

void Input::PressKey(std::string_view name) {
    Key& k = KeyNamed(name);
    k.state.queue.push_back(true);
    k.state.queue.push_back(false);
}

void Input::SetKey(std::string_view name, bool held) { KeyNamed(name).state.queue.push_back(held); }

// Takes at most one queued state and derives the edges from the change. After PressKey on a
// released key, the first frame gives held and down, the second gives up, and the third, with an
// empty queue, clears both edges. A queued state equal to the current one makes no edge but still
// uses up its frame.
void Input::Apply(Button& button) {
    const bool was = button.held;
    if (!button.queue.empty()) {
        button.held = button.queue.front();
        button.queue.erase(button.queue.begin());
    }
    button.down = button.held && !was;
    button.up = !button.held && was;
}

void Input::BeginFrame() {
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        // A lifted touch was shown for its one frame and retires here, before the press check, so
        // the same finger can begin a new touch in this very frame.
        if (f.active && Lifted(t.phase)) f.active = false;
        if (!f.active) {
            if (f.pendingDown) {
                f.active = true;
                // Numbers grow with every press, so no two fingers tie in the sort below.
                f.order = ++lastOrder_;
                t.position = f.pendingPosition;
                t.deltaPosition = {};
                t.phase = TouchPhase::Began;
                f.pendingDown = false;
                // A release injected with the press waits for the next frame.
            } else {
                // A release or cancel for a finger that is not down is dropped here, or it would
                // end a later press.
                f.pendingUp = f.pendingCancel = false;
            }
            continue;
        }
        f.pendingDown = false;
        // The delta needs the old position, so it is taken before the position is overwritten.
        t.deltaPosition = f.pendingPosition - t.position;
        t.position = f.pendingPosition;
        // Cancel wins when a release was injected for the same frame.
        if (f.pendingCancel) {
            t.phase = TouchPhase::Canceled;
        } else if (f.pendingUp) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.pendingUp = f.pendingCancel = false;
    }
    touches_.clear();
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingers_[i].active) continue;
        fingers_[i].touch.fingerId = i;
        touches_.push_back(fingers_[i].touch);
    }
    // Oldest press first, since the front touch is the primary pointer. If finger 3 went down a
    // frame before finger 0, the list is 3, 0, and finger 3 stays primary until it is gone.
    std::sort(touches_.begin(), touches_.end(),
              [&](const Touch& a, const Touch& b) { return fingers_[a.fingerId].order < fingers_[b.fingerId].order; });

    mouse_ = pendingMouse_;
    for (Button& b : buttons_) Apply(b);
    for (Key& k : keys_) Apply(k.state);
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range("Input: touch index out of range.");
    return touches_[static_cast<std::size_t>(index)];
}

Vector2 Input::MousePosition() const { return MouseFromTouch() ? touches_.front().position : mouse_; }

bool Input::GetMouseButton(int button) const {
    // A touch replaces the real button 0 here, even if that button is held; the other buttons are
    // read as usual. An unknown button reads false, where SetMouseButton throws.
    if (button == 0 && MouseFromTouch()) return !Lifted(touches_.front().phase);
    return button >= 0 && button < kMouseButtons && buttons_[button].held;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button == 0 && MouseFromTouch()) return touches_.front().phase == TouchPhase::Began;
    return button >= 0 && button < kMouseButtons && buttons_[button].down;
}

bool Input::GetMouseButtonUp(int button) const {
    if (button == 0 && MouseFromTouch()) return Lifted(touches_.front().phase);
    return button >= 0 && button < kMouseButtons && buttons_[button].up;
}

bool Input::GetKey(std::string_view name) const {
    const Key* k = FindKey(name);
    return k != nullptr && k->state.held;
}

bool Input::GetKeyDown(std::string_view name) const {
    const Key* k = FindKey(name);
    return k != nullptr && k->state.down;
}

bool Input::GetKeyUp(std::string_view name) const {
    const Key* k = FindKey(name);
    return k != nullptr && k->state.up;
}

bool Input::AnyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Key& k) { return k.state.down; });
}

Vector2 Input::PointerPosition() const { return touches_.empty() ? mouse_ : touches_.front().position; }

// In the frame of its release a touch is still listed but no longer counts as held, so held and up
// are never both true.
bool Input::PointerHeld() const { return touches_.empty() ? buttons_[0].held : !Lifted(touches_.front().phase); }

bool Input::PointerDown() const { return touches_.empty() ? buttons_[0].down : touches_.front().phase == TouchPhase::Began; }

bool Input::PointerUp() const { return touches_.empty() ? buttons_[0].up : Lifted(touches_.front().phase); }

}  // namespace tapcast::platform::scene
