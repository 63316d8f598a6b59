/*
 * Composes a transform from its parts and inverts one, falling back to identity when the
 * determinant is nearly zero.
 */
#include "Engine/Core/Matrix2D.h"

#include <cmath>
#include <numbers>

namespace Engine
{
Matrix2D Matrix2D::TRS(Vector2 translation, float degrees, Vector2 scale)
{
    float cosA = 1.0f;
    float sinA = 0.0f;
    if (degrees != 0.0f)
    {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        cosA = std::cos(radians);
        sinA = std::sin(radians);
    }
    // For 90 degrees and scale (2, 3) the columns come out near (0, 2) and (-3, 0).
    return {cosA * scale.x, sinA * scale.x, -sinA * scale.y, cosA * scale.y, translation.x, translation.y};
}

Matrix2D Matrix2D::Inverse() const
{
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f)
        return Identity();
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // Negating the inverted translation sends (tx, ty) back to the origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}
} // namespace Engine
