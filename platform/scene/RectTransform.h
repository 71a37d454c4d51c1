#pragma once
// The placement of a UI object inside its parent's rectangle, in canvas units (y up):
//   size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect      = (-pivot * size, size), around the object's origin
//   origin    = parent rect min + parent size * (anchorMin + (anchorMax - anchorMin) * pivot)
//               + anchoredPosition
// A rect transform whose parent is not a rect one sees a zero parent rectangle at the origin.
// The rect transform of a root canvas follows the screen and its camera (Canvas.h): its own
// values are then ignored.

#include <array>
#include <optional>

#include "platform/scene/Rect.h"
#include "platform/scene/Transform.h"

namespace tapcast::platform::scene {

class Camera;
class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Transform {
public:
    struct FromPlainTag {};

    RectTransform() : Transform(true) {}
    // Replaces a plain transform: the same local position, rotation and scale.
    RectTransform(FromPlainTag, const Transform& plain);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    void SetAnchoredPositionX(float x) { anchoredPosition_.x = x; }
    void SetAnchoredPositionY(float y) { anchoredPosition_.y = y; }
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 OffsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local units around the origin.
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // Sets one axis of the size, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // The parent's rectangle (zero under a plain parent or at the root).
    Rect ParentRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    Vector3 LocalScale() const override;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The local point under a screen point: a ray from the camera (or, without one, straight
    // along +z from the screen point taken as a world point, as for an overlay canvas) meets
    // the rectangle's plane. None when the plane is edge-on to the ray.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    // The world point under a screen point on the rectangle's plane.
    std::optional<Vector3> ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* camera) const;

    void CopyPlacement(const Transform& from) override;

    // The canvas that drives this rect transform when it is a root canvas; set by Canvas.
    void SetDrivingCanvas(const Canvas* canvas) { drivingCanvas_ = canvas; }

protected:
    bool IsDriven() const override;
    Matrix4x4 DrivenMatrix() const override;

private:
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    const Canvas* drivingCanvas_ = nullptr;
};

}  // namespace tapcast::platform::scene
