#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/Color.h"

#include <cstdint>
#include <string>

namespace Engine
{
enum class ETextAnchor : uint8_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class EHorizontalWrapMode : uint8_t
{
    Wrap,
    Overflow,
};

enum class EVerticalWrapMode : uint8_t
{
    Truncate,
    Overflow,
};

enum class EFontStyle : uint8_t
{
    Normal,
    Bold,
};

// 0 left, 0.5 centre, 1 right.
float HorizontalFactor(ETextAnchor anchor);
// 0 top, 0.5 middle, 1 bottom.
float VerticalFactor(ETextAnchor anchor);

// Everything that decides how a text looks, in canvas units; pixelsPerUnit is the canvas scale,
// so text is rasterised at the size it appears on screen.
struct TextSettings
{
    std::string text;
    EFontStyle fontStyle = EFontStyle::Normal;
    float fontSize = 40.0f;
    float pixelsPerUnit = 1.0f;
    bool richText = true;
    ETextAnchor alignment = ETextAnchor::UpperLeft;
    EHorizontalWrapMode horizontalOverflow = EHorizontalWrapMode::Wrap;
    EVerticalWrapMode verticalOverflow = EVerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // The rectangle the text lives in: the wrap width and the truncation height.
    Vector2 extents;
    Color color = Color::Black();

    int PixelSize() const;
    // Identifies the picture these settings produce (alpha is applied when drawing, not baked).
    std::string CacheKey() const;
};
} // namespace Engine
