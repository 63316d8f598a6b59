#pragma once

#include "Engine/Core/Vector2.h"

namespace Engine
{
// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D
{
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Matrix2D Identity() { return {}; }
    // Translate * Rotate(degrees) * Scale: the order a transform applies its local values.
    static Matrix2D TRS(Vector2 translation, float degrees, Vector2 scale);

    constexpr Vector2 TransformPoint(Vector2 p) const
    {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; identity when the matrix is singular (a zero scale): callers that test points
    // against a rectangle check Determinant() first.
    Matrix2D Inverse() const;

    constexpr Matrix2D operator*(const Matrix2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Matrix2D&) const = default;
};
} // namespace Engine
