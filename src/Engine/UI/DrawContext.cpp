/*
 * Maps a local rectangle through a matrix to a y-down screen quad and adds it to the draw list
 * unless it is invisible or clipped away. Unrotated matrices give plain corners; others give an
 * unrotated quad plus an angle about its centre.
 */
#include "Engine/UI/DrawContext.h"

#include <cmath>
#include <numbers>

namespace Engine
{
void DrawContext::AddQuad(const Matrix2D& m, const Rect& local, TextureId texture, const SDL_Rect& src,
                          uint32_t color, bool snap) const
{
    // A zero low byte in the colour or an empty rectangle adds nothing.
    if ((color & 0xff) == 0 || local.width <= 0.0f || local.height <= 0.0f)
        return;
    SDL_FRect dst;
    float angle = 0.0f;
    uint8_t flip = 0;
    if (m.b == 0.0f && m.c == 0.0f)
    {
        // Axis aligned (the common case): a straight copy, mirrored by negative scales.
        float x0 = m.a * local.x + m.tx;
        float x1 = m.a * local.XMax() + m.tx;
        float y0 = m.d * local.y + m.ty;
        float y1 = m.d * local.YMax() + m.ty;
        // A negative scale swaps the edges; sorting them keeps the size positive, and the flip
        // mirrors the picture instead.
        if (x1 < x0)
        {
            std::swap(x0, x1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (y1 < y0)
        {
            std::swap(y0, y1);
            flip |= SDL_FLIP_VERTICAL;
        }
        dst = {x0, screenHeight - y1, x1 - x0, y1 - y0};
        if (snap)
            dst = {std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
    }
    else
    {
        // The lengths of the transformed edges give the drawn size, and the x edge gives the
        // angle: pointing straight up it yields -90 degrees.
        Vector2 centre = m.TransformPoint(local.Center());
        Vector2 axisX = m.TransformVector({local.width, 0.0f});
        Vector2 axisY = m.TransformVector({0.0f, local.height});
        float w = axisX.Length();
        float h = axisY.Length();
        // A mirrored matrix turns the y axis the other way round.
        if (m.Determinant() < 0.0f)
            flip |= SDL_FLIP_VERTICAL;
        // Counter-clockwise in y-up space is clockwise-negative on the y-down screen.
        angle = -std::atan2(axisX.y, axisX.x) * 180.0f / std::numbers::pi_v<float>;
        dst = {centre.x - w * 0.5f, screenHeight - centre.y - h * 0.5f, w, h};
        // Half the diagonal reaches every corner at whatever angle, so the clip test needs no
        // rotated corners: 6 x 8 gives 5.
        float reach = 0.5f * std::sqrt(w * w + h * h);
        SDL_FRect bounds{centre.x - reach, screenHeight - centre.y - reach, 2 * reach, 2 * reach};
        if (list->IsClippedAway(bounds))
            return;
        list->AddQuad(texture, src, dst, color, angle, flip);
        return;
    }
    if (list->IsClippedAway(dst))
        return;
    list->AddQuad(texture, src, dst, color, angle, flip);
}
} // namespace Engine
