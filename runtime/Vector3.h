/*
 * Small value type for 3D positions, with component-wise arithmetic, length, distance and
 * interpolation, nearly all of it usable in constant expressions.
 */
#pragma once

#include "runtime/Vector2.h"

#include <cmath>

namespace rt {

// A position with depth; z plays no part in drawing, only in distances the board computes.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected; z stays 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // `t` is not clamped: from 0 to 8, 0.25 gives 2 and 1.5 overshoots to 12.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

} // namespace rt
