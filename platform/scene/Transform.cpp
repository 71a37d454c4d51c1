/*
 * Turns local placement into world placement by walking up the parents recursively, and turns
 * world values back into local ones in the setters. Only local values are stored. A driven
 * transform cuts the walk short: its matrix comes from DrivenMatrix, its rotation counts as
 * identity, and world setters leave it alone.
 */
#include "platform/scene/Transform.h"

#include <stdexcept>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

RectTransform* Transform::AsRect() { return isRect_ ? static_cast<RectTransform*>(this) : nullptr; }
const RectTransform* Transform::AsRect() const { return isRect_ ? static_cast<const RectTransform*>(this) : nullptr; }

void Transform::SetEnabled(bool enabled) {
    if (!enabled) throw std::logic_error("A transform cannot be disabled.");
}

Quaternion Transform::LocalRotation() const { return Quaternion::Euler(localEuler_); }

// Only angles are stored, so LocalEulerAngles then returns what the conversion gives, which may be
// another triple for the same rotation.
void Transform::SetLocalRotation(const Quaternion& rotation) { localEuler_ = rotation.EulerAngles(); }

void Transform::CopyPlacement(const Transform& from) {
    // Read through the virtual getter, so a source that overrides LocalPosition gives its own
    // value.
    localPosition_ = from.LocalPosition();
    localEuler_ = from.localEuler_;
    localScale_ = from.localScale_;
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(LocalPosition(), LocalRotation(), LocalScale()); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    if (IsDriven()) return DrivenMatrix();
    const Matrix4x4 local = LocalMatrix();
    const SceneObject* parent = Owner().Parent();
    // The local matrix applies first. With a parent at x 10 and scale 2, a local x of 3 becomes 10
    // + 2 x 3 = 16.
    return parent != nullptr ? parent->GetTransform().LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().Translation(); }

void Transform::SetPosition(Vector3 position) {
    if (IsDriven()) return;
    const SceneObject* parent = Owner().Parent();
    SetLocalPosition(parent != nullptr ? parent->GetTransform().InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (IsDriven()) return Quaternion::Identity();
    const SceneObject* parent = Owner().Parent();
    const Quaternion local = LocalRotation();
    return parent != nullptr ? parent->GetTransform().Rotation() * local : local;
}

void Transform::SetRotation(const Quaternion& rotation) {
    if (IsDriven()) return;
    const SceneObject* parent = Owner().Parent();
    // World is parent x local, so the parent's inverse must stand on the left to leave local.
    SetLocalRotation(parent != nullptr ? parent->GetTransform().Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Vector3 local = LocalScale();
    if (IsDriven()) return local;
    const SceneObject* parent = Owner().Parent();
    return parent != nullptr ? Vector3::Scale(parent->GetTransform().LossyScale(), local) : local;
}

}  // namespace tapcast::platform::scene
