/*
 * Converts points between world, viewport (0 to 1 across the camera's picture) and screen pixels
 * for an orthographic view. World and screen conversions pass through viewport space. Only the
 * transform's position counts, not its rotation, and z is carried along as the offset from the
 * camera.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace tapcast::platform::scene {

// Clips the viewport to the screen edge by edge: one from -0.5 to 0.5 across a screen 1000 wide
// gives x 0 and width 500. One wholly outside gets size 0, not a negative one.
Rect Camera::PixelRect() const {
    const Screen& screen = GetScene().GetScreen();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    const float x0 = std::clamp(viewport_.XMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(viewport_.YMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(viewport_.XMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(viewport_.YMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// orthographicSize_ is half the visible height. With size 5, aspect 2 and the camera at x 0, world
// x 5 gives (5 / 10 + 1) / 2 = 0.75. A size of 0 maps to the centre.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * Aspect();
    const float vx = halfWidth > 0 ? ((world.x - eye.x) / halfWidth + 1) / 2 : 0.5f;
    const float vy = halfHeight > 0 ? ((world.y - eye.y) / halfHeight + 1) / 2 : 0.5f;
    return {vx, vy, world.z - eye.z};
}

// Undoes WorldToViewportPoint for a size above 0: in the same example 0.75 gives (1.5 - 1) * 10 =
// 5.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * Aspect();
    return {eye.x + (viewport.x * 2 - 1) * halfWidth, eye.y + (viewport.y * 2 - 1) * halfHeight, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// An axis on which the picture has no extent gives 0, which avoids a division by zero.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace tapcast::platform::scene
