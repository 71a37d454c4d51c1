/*
 * Builds, composes, applies and inverts affine transforms. Results start from the identity default
 * and only their top three rows are written, so the last row holds and the arithmetic can leave it
 * out. In a product the right-hand matrix acts on a point first.
 */
#include "platform/scene/Matrix4x4.h"

#include <cmath>

namespace tapcast::platform::scene {

Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& rotation, Vector3 s) {
    // The formulas below hold only for a unit quaternion.
    const Quaternion q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each column is a rotated axis times its own scale, so a point is scaled, then rotated, then
    // moved. A 90 degree turn about z with s.x = 2 makes the first column (0, 2, 0).
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[0][1] = 2 * (xy - wz) * s.y;
    r.m[0][2] = 2 * (xz + wy) * s.z;
    r.m[0][3] = t.x;
    r.m[1][0] = 2 * (xy + wz) * s.x;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[1][2] = 2 * (yz - wx) * s.z;
    r.m[1][3] = t.y;
    r.m[2][0] = 2 * (xz - wy) * s.x;
    r.m[2][1] = 2 * (yz + wx) * s.y;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The last row of o has its 1 in column 3, so the left translation enters there and
            // nowhere else.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {
        m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
        m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
        m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3],
    };
}

// Leaves out the translation, as suits directions and offsets, which do not change when the origin
// moves.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {
        m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
        m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
        m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z,
    };
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // The 3x3 part by its adjugate (in double: scales of 0.01 under 100 stay exact enough).
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    // Cofactors of the first row; B already carries its minus sign, so the determinant is a plain
    // sum.
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    if (det == 0 || !std::isfinite(det)) return Identity();
    const double k = 1.0 / det;
    double inv[3][3] = {
        {A * k, -(b * i - c * h) * k, (b * f - c * e) * k},
        {B * k, (a * i - c * g) * k, -(a * f - c * d) * k},
        {C * k, -(a * h - b * g) * k, (a * e - b * d) * k},
    };
    Matrix4x4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) r.m[row][col] = static_cast<float>(inv[row][col]);
        // From p' = A * p + t follows p = inv(A) * p' - inv(A) * t. A uniform scale of 2 with a
        // translation of 10 inverts to a scale of 0.5 and a translation of -5.
        r.m[row][3] = static_cast<float>(-(inv[row][0] * m[0][3] + inv[row][1] * m[1][3] + inv[row][2] * m[2][3]));
    }
    return r;
}

}  // namespace tapcast::platform::scene
