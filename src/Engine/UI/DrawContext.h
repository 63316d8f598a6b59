#pragma once

#include "Engine/Core/Matrix2D.h"
#include "Engine/Core/Rect.h"
#include "Engine/Render/DrawList.h"

namespace Engine
{
// What a graphic needs to put itself into the frame: the list, the alpha of the canvas groups
// above it, and how canvas world space (y up) maps to screen pixels (y down).
struct DrawContext
{
    DrawList* list = nullptr;
    float alpha = 1.0f;
    float screenHeight = 0.0f;
    // Canvas scale: screen pixels per canvas unit, the size texts are rasterised at.
    float pixelsPerUnit = 1.0f;

    // Adds a quad for a rectangle in the local space of matrix. Axis-aligned quads keep the
    // SDL fast path; turned ones are drawn rotated about their centre. Off-screen or clipped-away
    // quads are dropped. snap puts an axis-aligned quad on whole pixels (texts drawn at their own
    // resolution stay sharp).
    void AddQuad(const Matrix2D& matrix, const Rect& local, TextureId texture, const SDL_Rect& src,
                 uint32_t color, bool snap = false) const;
};
} // namespace Engine
