/*
 * Supplies the shared defaults for graphics: canvas lookup, rectangle hit test and packed draw
 * colour.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine
{
Canvas* Graphic::GetCanvas() const
{
    return GetGameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    return GetRectTransform()->ContainsWorldPoint(screenPoint);
}

uint32_t Graphic::DrawColor(const DrawContext& context) const
{
    // Works on a copy, leaving the stored colours unchanged.
    Color c = _color * _tint;
    c.a *= context.alpha;
    return c.ToRgba32();
}
} // namespace Engine
