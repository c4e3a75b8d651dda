#pragma once

#include "runtime/Vector2.h"

#include <cmath>

namespace rt {

// A 2D affine transform [a c tx; b d ty]; z passes through unchanged.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D Identity() { return {}; }
    static Matrix2D Trs(Vector2 translation, float rotationDegrees, Vector2 scale)
    {
        const float radians = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    Matrix2D operator*(const Matrix2D& m) const
    {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const
    {
        const float det = Determinant();
        if (det == 0.0f) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // True when the transform keeps edges axis-aligned (no rotation), so a quad is a plain rectangle.
    bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }
};

} // namespace rt
