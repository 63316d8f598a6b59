#pragma once

#include "Engine/Core/Vector2.h"

#include <algorithm>
#include <span>

namespace Engine
{
// An axis-aligned rectangle: (x, y) is the minimum corner (bottom-left with y up).
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    static constexpr Rect MinMax(Vector2 min, Vector2 max)
    {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // The smallest rectangle holding every point (empty at the origin for no points).
    static constexpr Rect BoundsOf(std::span<const Vector2> points)
    {
        if (points.empty())
            return {};
        Vector2 min = points[0];
        Vector2 max = points[0];
        for (const Vector2& p : points)
        {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        return MinMax(min, max);
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges are inclusive on the minimum side and exclusive on the maximum side, so that two
    // touching rectangles never both claim a point.
    constexpr bool Contains(Vector2 p) const
    {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const
    {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    // The common part; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const
    {
        const float x0 = std::max(x, o.x);
        const float y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width);
        const float y1 = std::min(y + height, o.y + o.height);
        if (x1 <= x0 || y1 <= y0)
            return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};
} // namespace Engine
