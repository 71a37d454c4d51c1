#pragma once
// The placement of an object: local position, rotation (Euler degrees, kept as set) and
// scale, composed with its parent's into the world placement. World values are computed on
// demand from the local ones, so setting a local value never invalidates anything.

#include "platform/scene/Component.h"
#include "platform/scene/Matrix4x4.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class RectTransform;

class Transform : public Component {
public:
    Transform() = default;

    bool IsRect() const { return isRect_; }
    RectTransform* AsRect();
    const RectTransform* AsRect() const;

    // A transform is never disabled: throws std::logic_error.
    void SetEnabled(bool enabled) override;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Quaternion LocalRotation() const;
    void SetLocalRotation(const Quaternion& rotation);
    virtual Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the local scales up to the root (rotations not taken into account).
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // Takes the local placement of another transform (Instantiate's copy).
    virtual void CopyPlacement(const Transform& from);

protected:
    explicit Transform(bool rect) : isRect_(rect) {}

    // A placement the transform does not own (a root canvas follows the screen).
    virtual bool IsDriven() const { return false; }
    virtual Matrix4x4 DrivenMatrix() const { return {}; }

    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};

private:
    bool isRect_ = false;
};

}  // namespace tapcast::platform::scene
