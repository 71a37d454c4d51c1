#pragma once
// The UI event system of a scene: hit tests of active hit targets under a screen point, and
// once per frame (the scene's input phase) the dispatch of the primary pointer (the first
// touch, else the mouse with its button 0): pointer down on the nearest down handler at or
// above the hit (else the click handler), drag begin once the pointer moved the drag
// threshold from the press (a press target other than the drag target then gets its
// pointer up and loses the click), drag each frame it moves, and on release pointer up,
// click when released over the same click handler, then drag end.
//
// A hit target is a graphic with its hit flag on, active and enabled, under a shown canvas
// whose object has an enabled GraphicRaycaster, not under a canvas group that lets hits
// through, inside every enabled rect mask above it, with the point in its rectangle. The
// topmost is the one drawn last: overlay canvases over camera ones, then by sorting order,
// then the later in hierarchy order.

#include <optional>
#include <vector>

#include "platform/scene/PointerEvents.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Camera;
class RectTransform;
class Scene;
class SceneObject;

class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;  // pixels

    explicit EventSystem(Scene& scene) : scene_(&scene) {}

    bool Enabled() const { return enabled_; }
    // Off: no dispatch (a press in progress is dropped).
    void SetEnabled(bool on);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    SceneObject* RaycastTop(Vector2 screenPoint) const;
    // Topmost first.
    std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) const;
    // Whether a pointer is over a hit target: pointerId -1 is the primary pointer, else a
    // finger id (false when that finger is not down). An override answers instead while set.
    bool IsPointerOverUI(int pointerId = -1) const;
    void SetPointerOverUIOverride(std::optional<bool> over) { overOverride_ = over; }

    // The screen point of the centre of an object's rectangle, through its canvas's camera;
    // none for an object without a rect transform.
    std::optional<Vector2> ScreenPointOf(const SceneObject& object) const;

    // A whole tap on an object, as a press and release over it in one go (no hit test).
    void SimulateTap(SceneObject& target);

    const PointerEventData& Pointer() const { return data_; }
    bool IsPressed() const { return pressed_; }

    void Process();

private:
    struct Hit {
        SceneObject* object;
        bool overlay;
        int order;
        int index;
    };
    void Collect(Vector2 point, std::vector<Hit>& hits) const;
    void BeginPress(SceneObject* hit);
    void ProcessDrag();
    void Release(SceneObject* hit);

    Scene* scene_;
    bool enabled_ = true;
    float dragThreshold_ = kDefaultDragThreshold;
    std::optional<bool> overOverride_;
    PointerEventData data_;
    bool pressed_ = false;
    mutable std::vector<Hit> hits_;
    mutable std::vector<const RectTransform*> masks_;
};

}  // namespace tapcast::platform::scene
