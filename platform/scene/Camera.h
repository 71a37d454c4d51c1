#pragma once
// An orthographic camera looking along +z from its object's world position (its rotation is
// not used: the game is flat). Its viewport is a fraction of the screen; screen points are
// pixels from the bottom-left of the screen, their z the depth in front of the camera.

#include "platform/scene/Component.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Camera final : public Cloneable<Camera, Component> {
public:
    float OrthographicSize() const { return orthographicSize_; }  // half the view height in world units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // x, y, width, height as fractions of the screen.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect viewport) { viewport_ = viewport; }
    // The viewport in pixels, clipped to the screen.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    float orthographicSize_ = 5;
    Rect viewport_{0, 0, 1, 1};
    bool main_ = false;
    float depth_ = 0;
};

}  // namespace tapcast::platform::scene
