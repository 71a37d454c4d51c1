#pragma once
// Rotations. Euler angles are in degrees and compose as the engine's do: about z first,
// then x, then y (q = qy * qx * qz), so a 2D rotation is the z angle alone.

#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotates v
    Quaternion Inverse() const;          // of a unit quaternion
    Quaternion Normalized() const;
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle between two rotations in degrees (0..180).
    static float Angle(const Quaternion& a, const Quaternion& b);
    constexpr bool operator==(const Quaternion&) const = default;
};

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace tapcast::platform::scene
