/*
 * Rectangle arithmetic with y pointing up, where the left and lower edges belong to the rectangle
 * and the right and upper ones do not.
 */
#pragma once

#include "runtime/Vector2.h"

#include <algorithm>

namespace rt {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // With x = 0 and width = 10, 0 is inside and 10 is not, so a point on the edge shared by two
    // neighbours falls in just one.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // Strict comparisons, so rectangles that merely touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const
    {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // The part both cover; no width or height where they do not overlap.
    constexpr Rect Meet(const Rect& o) const
    {
        const float x0 = std::max(x, o.x);
        const float y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width);
        const float y1 = std::min(y + height, o.y + o.height);
        // Spans 0..10 and 6..20 give x 6, width 4; 0..10 and 15..20 would give width -5, which is
        // raised to 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

} // namespace rt
