#pragma once

#include "Engine/Core/RectTransform.h"

namespace Engine
{
// The three sizes of an object as layout sees them, along one axis (0 horizontal, 1 vertical):
// the least it can have, what it would like, and its share of leftover space. They come from
// its LayoutElement when that sets them, else from its layout group, text or image.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Active and not marked ignoreLayout.
    static bool TakesPartInLayout(const RectTransform* rect);
};
} // namespace Engine
