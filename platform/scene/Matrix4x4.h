#pragma once
// Affine transforms of the scene (rotation, scale, translation); the last row stays 0 0 0 1.

#include "platform/scene/Quaternion.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

struct Matrix4x4 {
    // Row-major: m[row][column]; points are columns, p' = M * p.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverse of an affine matrix; the identity for a singular one (a zero scale).
    Matrix4x4 InverseAffine() const;
    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace tapcast::platform::scene
