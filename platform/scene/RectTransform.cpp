/*
 * Works out where a UI rectangle lies and what screen points hit it. Size and position are derived
 * from anchors, pivot, size delta and the parent's rectangle when asked for, so GetRect and
 * ParentRect call each other up the hierarchy. While a canvas drives the transform, the getters
 * answer from the canvas and the stored fields wait unused. Of localPosition_ only z counts here;
 * x and y come from anchoredPosition_. Hit tests run in a chain: screen point to plane, plane to
 * local axes, local point against GetRect.
 */
#include "platform/scene/RectTransform.h"

#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

// Size, anchors and pivot keep their defaults, 100 by 100 around the parent's centre.
RectTransform::RectTransform(FromPlainTag, const Transform& plain) : Transform(true) {
    localEuler_ = plain.LocalEulerAngles();
    localScale_ = plain.LocalScale();
    localPosition_.z = plain.LocalPosition().z;
    // The position is taken once the new transform is on the object (it depends on the
    // parent's rectangle): under a plain parent the anchor point is the origin.
    anchoredPosition_ = plain.LocalPosition().XY();
}

// Fields are copied, not getter results, so a driven source hands over its stored values and not
// the canvas's. drivingCanvas_ stays as it was: a copy is not driven by the source's canvas.
void RectTransform::CopyPlacement(const Transform& from) {
    Transform::CopyPlacement(from);
    if (const RectTransform* rect = from.AsRect()) {
        anchoredPosition_ = rect->anchoredPosition_;
        sizeDelta_ = rect->sizeDelta_;
        anchorMin_ = rect->anchorMin_;
        anchorMax_ = rect->anchorMax_;
        pivot_ = rect->pivot_;
        localPosition_.z = rect->localPosition_.z;
    } else {
        anchoredPosition_ = from.LocalPosition().XY();
    }
}

// A canvas may be set and still not drive; the stored values then apply.
bool RectTransform::IsDriven() const { return drivingCanvas_ != nullptr && drivingCanvas_->DrivesRootTransform(); }

// Needs a driving canvas, as it dereferences the pointer unchecked; ask IsDriven first.
Matrix4x4 RectTransform::DrivenMatrix() const {
    const CanvasPlacement p = drivingCanvas_->RootPlacement();
    return Matrix4x4::TRS(p.position, Quaternion::Identity(), Vector3{p.scale, p.scale, p.scale});
}

Vector2 RectTransform::AnchoredPosition() const {
    if (IsDriven()) return drivingCanvas_->RootPlacement().position.XY();
    return anchoredPosition_;
}

Vector2 RectTransform::SizeDelta() const {
    if (IsDriven()) return drivingCanvas_->RootSize();
    return sizeDelta_;
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Taken before either field changes, because OffsetMin reads both.
    const Vector2 delta = offset - OffsetMin();
    sizeDelta_ -= delta;
    // Moves the pivot so that the opposite corner stays put. With pivot 0.5, position 0 and size
    // 100, the offsets are -50 and 50; setting the minimum to -30 gives delta 20, size 80 and
    // position 10, so the maximum is still 50.
    anchoredPosition_ += Vector2::Scale(delta, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 delta = offset - OffsetMax();
    sizeDelta_ += delta;
    // The mirror case: raising the maximum from 50 to 70 gives size 120 and position 10, and the
    // minimum stays at -50.
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    if (parent == nullptr) return {};
    const RectTransform* rect = parent->GetRectTransform();
    // The recursion ends at a driven canvas, a plain parent or the root.
    return rect != nullptr ? rect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    if (IsDriven()) {
        const Vector2 size = drivingCanvas_->RootSize();
        // A driven rectangle is centred on its origin whatever pivot_ holds.
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    const Vector2 parent = ParentRect().Size();
    // With a parent 400 wide, anchors 0 to 1 and a size delta of -20, the width is 380; pivot 0.5
    // then puts the left edge at -190.
    const Vector2 size = Vector2::Scale(parent, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    // Anchors together on the axis: the parent's size plays no part, and is not worked out.
    if (axis == RectAxis::Horizontal && anchorMax_.x == anchorMin_.x) {
        sizeDelta_.x = size;
        return;
    }
    if (axis == RectAxis::Vertical && anchorMax_.y == anchorMin_.y) {
        sizeDelta_.y = size;
        return;
    }
    const Vector2 parent = ParentRect().Size();
    if (axis == RectAxis::Horizontal) {
        // GetRect's size formula solved for the delta: for size 300 in a parent of 400 with
        // anchors 0.25 and 0.75, the delta is 300 - 200 = 100.
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
}

Vector3 RectTransform::LocalPosition() const {
    if (IsDriven()) return drivingCanvas_->RootPlacement().position;
    const Rect parent = ParentRect();
    // Between spread anchors, the pivot picks the reference point. In a parent spanning -200 to
    // 200 with anchors 0 and 1, pivot 0 refers to -200 and pivot 0.5 to 0.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    const Vector2 reference = parent.Position() + Vector2::Scale(parent.Size(), anchor);
    return Vector3{reference + anchoredPosition_, localPosition_.z};
}

// The inverse of LocalPosition for the parent's present rectangle. What is kept is the distance
// from the anchor point, so the local position shifts if the parent is resized later. On a driven
// transform the values are stored but do not show.
void RectTransform::SetLocalPosition(Vector3 position) {
    const Rect parent = ParentRect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    const Vector2 reference = parent.Position() + Vector2::Scale(parent.Size(), anchor);
    anchoredPosition_ = position.XY() - reference;
    localPosition_.z = position.z;
}

Vector3 RectTransform::LocalScale() const {
    if (IsDriven()) {
        const float s = drivingCanvas_->RootPlacement().scale;
        return {s, s, s};
    }
    return localScale_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin()}, Vector3{r.XMin(), r.YMax()}, Vector3{r.XMax(), r.YMax()},
            Vector3{r.XMax(), r.YMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 world = LocalToWorldMatrix();
    for (Vector3& c : corners) c = world.MultiplyPoint(c);
    return corners;
}

std::optional<Vector3> RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* camera) const {
    // Orthographic cameras look along +z: the ray is straight in either case.
    const Vector3 origin = camera != nullptr ? camera->ScreenToWorldPoint(Vector3{screenPoint, 0}) : Vector3{screenPoint, 0};
    const Vector3 direction{0, 0, 1};
    const Matrix4x4 world = LocalToWorldMatrix();
    const Vector3 planePoint = world.Translation();
    // The rectangle's plane is spanned by its x and y axes, so a depth scale of 0 (a flat
    // widget, as tweens leave it) keeps it; a rectangle folded to a line spans no plane.
    const Vector3 normal = Vector3::Cross(world.MultiplyVector(Vector3{1, 0, 0}), world.MultiplyVector(Vector3{0, 1, 0}));
    const float facing = Vector3::Dot(normal, direction);
    // Zero both when the plane is edge-on to the ray and when the axes are parallel or collapsed;
    // dividing by it would give no usable point.
    if (std::abs(facing) < 1e-12f) return std::nullopt;
    // Solves (origin + t * direction - planePoint) . normal = 0. A negative t is accepted, so a
    // plane behind the origin is hit too.
    const float t = Vector3::Dot(planePoint - origin, normal) / facing;
    return origin + direction * t;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector3> hit = ScreenPointToWorldPoint(screenPoint, camera);
    if (!hit) return std::nullopt;
    // The point in the plane's own axes: hit - origin = u * ax + v * ay, solved in the plane,
    // which needs no depth axis.
    const Matrix4x4 world = LocalToWorldMatrix();
    const Vector3 ax = world.MultiplyVector(Vector3{1, 0, 0});
    const Vector3 ay = world.MultiplyVector(Vector3{0, 1, 0});
    const Vector3 d = *hit - world.Translation();
    // Two equations from dotting d with each axis, which also hold for skewed axes. With ax =
    // (2,0,0), ay = (0,2,0) and d = (6,4,0): a11 = a22 = 4, b1 = 12, b2 = 8, det = 16, giving the
    // local point (3, 2).
    const double a11 = Vector3::Dot(ax, ax), a12 = Vector3::Dot(ax, ay), a22 = Vector3::Dot(ay, ay);
    const double b1 = Vector3::Dot(d, ax), b2 = Vector3::Dot(d, ay);
    const double det = a11 * a22 - a12 * a12;
    // Written as a negation so that NaN is refused as well.
    if (!(det > 0) || !std::isfinite(det)) return std::nullopt;
    return Vector2{static_cast<float>((b1 * a22 - b2 * a12) / det), static_cast<float>((a11 * b2 - a12 * b1) / det)};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(screenPoint, camera);
    // Compared in local space, so rotation and scale need no special care here.
    return local.has_value() && GetRect().Contains(*local);
}

}  // namespace tapcast::platform::scene
