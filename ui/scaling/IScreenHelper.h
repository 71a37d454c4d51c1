#pragma once
// The game's coordinate service: pointer, world points and rectangles in canvas and viewport
// terms, and a notice after a screen rotation has been adapted. `ScreenScaler` implements it;
// the game context hands it out.

#include <functional>

#include "framework/events/PlixEvent.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {
class Camera;
class RectTransform;
}  // namespace tapcast::platform::scene

namespace tapcast::ui {

class IScreenHelper {
public:
    using OrientationChanged = plix::PlixEvent<>;

    virtual ~IScreenHelper() = default;

    // Raised after a rotation has been adapted; listeners re-measure.
    virtual OrientationChanged& EvOrientationChanged() = 0;
    // The pointer (first touch, else the mouse) in main-canvas units, origin bottom-left.
    virtual platform::scene::Vector2 CursorToCanvasPos() const = 0;
    // The rectangle's corners as fractions of the main camera's viewport (y from the bottom).
    virtual platform::scene::Rect RectTransformToScreenRect(const platform::scene::RectTransform& rt) const = 0;
    // The pointer clamped into the viewport, as a world point at screen depth 0 (z = 0).
    virtual platform::scene::Vector3 CursorToWorldPos() const = 0;
    // The rectangle's world position taken as a screen point, in main-canvas local units.
    virtual platform::scene::Vector3 GetRtCanvasPos(const platform::scene::RectTransform& rt) const = 0;
    // A world point as a main-canvas local point (the screen point when that conversion fails).
    virtual platform::scene::Vector3 WorldPosToCanvasPos(platform::scene::Vector3 worldPos) const = 0;
    virtual platform::scene::RectTransform& GetMainCanvasRect() const = 0;
    virtual platform::scene::Camera& GetMainCamera() const = 0;
};

}  // namespace tapcast::ui
