/*
 * Converts between angles in degrees and quaternions, and composes, applies and compares
 * rotations. In a product the right factor acts first, so Euler turns about z, then x, then y;
 * EulerAngles undoes exactly that order, and the two must change together. Rotating a vector and
 * Inverse expect a unit quaternion, while EulerAngles and Angle normalise their input.
 */
#include "platform/scene/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tapcast::platform::scene {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

// Brings a finite angle into the range from 0 up to but not including 360: -90 becomes 270 and 725
// becomes 5.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f;
    const float hy = degrees.y * kDegToRad * 0.5f;
    const float hz = degrees.z * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Magnitude();
    // A zero axis has no direction to divide out, so it means no rotation; other axes need not be
    // unit length.
    if (length <= 0) return Identity();
    const Vector3 n = axis / length;
    const float h = degrees * kDegToRad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Vector3 Quaternion::EulerAngles() const {
    // Rows of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const Quaternion q = Normalized();
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    // asin yields -90 to 90, so a larger x comes back as an equal rotation in other angles: (120,
    // 0, 0) reads as (60, 180, 180).
    float ex = std::asin(sx);
    float ey = 0;
    float ez = 0;
    // Near x = 90 or -90 the four terms used here all shrink towards 0, and atan2 would be reading
    // rounding noise.
    if (std::abs(sx) < 0.9999995f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: the z turn folds into y.
        ey = std::atan2(-m20, m00);
        // Only the combined turn is left to recover: (90, 30, 10) reads back as about (90, 20, 0),
        // the same rotation.
        ez = 0;
    }
    return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg), NormalizeDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {
        w * o.x + x * o.w + y * o.z - z * o.y,
        w * o.y - x * o.z + y * o.w + z * o.x,
        w * o.z + x * o.y - y * o.x + z * o.w,
        w * o.w - x * o.x - y * o.y - z * o.z,
    };
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    // Gives the same result as q * v * inverse(q) for a unit quaternion, with two cross products.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Inverse() const { return {-x, -y, -z, w}; }

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n <= 0) return Identity();
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the absolute value picks the shorter turn, and the cap
    // keeps acos from returning NaN. A dot of 0.7071 gives about 90 degrees.
    const float d = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace tapcast::platform::scene
