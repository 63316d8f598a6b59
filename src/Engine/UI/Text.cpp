#include "Engine/UI/Text.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

namespace Engine
{
void Text::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _dirty = true;
}

void Text::SetFontSize(int size)
{
    Assign(_fontSize, std::max(size, 1));
}

void Text::SetFontStyle(EFontStyle style)
{
    Assign(_fontStyle, style);
}

void Text::SetAlignment(ETextAnchor alignment)
{
    Assign(_alignment, alignment);
}

void Text::SetHorizontalOverflow(EHorizontalWrapMode mode)
{
    Assign(_horizontalOverflow, mode);
}

void Text::SetVerticalOverflow(EVerticalWrapMode mode)
{
    Assign(_verticalOverflow, mode);
}

void Text::SetLineSpacing(float spacing)
{
    Assign(_lineSpacing, spacing);
}

void Text::SetSupportRichText(bool value)
{
    Assign(_richText, value);
}

void Text::SetColor(const Color& color)
{
    // The colour is baked into the picture; only alpha is applied when drawing.
    const Color& old = GetColor();
    _dirty |= old.r != color.r || old.g != color.g || old.b != color.b;
    Graphic::SetColor(color);
}

TextSettings Text::Settings(float pixelsPerUnit, Vector2 extents) const
{
    TextSettings settings;
    settings.text = _text;
    settings.fontStyle = _fontStyle;
    settings.fontSize = float(_fontSize);
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.richText = _richText;
    settings.alignment = _alignment;
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    settings.lineSpacing = _lineSpacing;
    settings.extents = extents;
    settings.color = GetColor().WithAlpha(1.0f);
    return settings;
}

float Text::CanvasScale() const
{
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float Text::PreferredWidth() const
{
    TextSettings settings = Settings(CanvasScale(), Vector2::Zero());
    settings.horizontalOverflow = EHorizontalWrapMode::Overflow;
    settings.verticalOverflow = EVerticalWrapMode::Overflow;
    return TextCache::Measure(settings).x;
}

float Text::PreferredHeight() const
{
    TextSettings settings = Settings(CanvasScale(), {GetRectTransform()->GetRect().width, 0.0f});
    settings.verticalOverflow = EVerticalWrapMode::Overflow;
    return TextCache::Measure(settings).y;
}

void Text::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    rect->SetAnchorMax(rect->AnchorMin());
    float width = PreferredWidth();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    rect->SetSizeDelta({width, PreferredHeight()});
}

void Text::PopulateDraw(const DrawContext& context)
{
    RectTransform* transform = GetRectTransform();
    Rect rect = transform->GetRect();
    // The rectangle matters to the picture only where it wraps or truncates.
    Vector2 extents{_horizontalOverflow == EHorizontalWrapMode::Wrap ? rect.width : 0.0f,
                    _verticalOverflow == EVerticalWrapMode::Truncate ? rect.height : 0.0f};
    if (_dirty || !_raster || _rasterScale != context.pixelsPerUnit || !(_rasterExtents == extents))
    {
        _raster = _text.empty() ? nullptr : TextCache::Get(Settings(context.pixelsPerUnit, rect.Size()));
        _rasterScale = context.pixelsPerUnit;
        _rasterExtents = extents;
        _dirty = false;
    }
    if (!_raster || !_raster->texture || !_raster->texture->IsValid())
        return;
    const Color& tint = CanvasTint();
    Color drawColor{tint.r, tint.g, tint.b, GetColor().a * tint.a * context.alpha};
    uint32_t color = drawColor.ToRgba32();
    if ((color & 0xff) == 0)
        return;
    float ppu = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;
    Vector2 block{_raster->width / ppu, _raster->height / ppu};
    Rect local{rect.x + (rect.width - block.x) * HorizontalFactor(_alignment),
               rect.YMax() - block.y - (rect.height - block.y) * VerticalFactor(_alignment), block.x,
               block.y};
    const Texture& texture = *_raster->texture;
    SDL_Rect src{0, 0, texture.Width(), texture.Height()};
    // Texture pixels land on screen pixels when nothing scales the label.
    const Matrix2D& matrix = transform->LocalToWorldMatrix();
    bool unscaled = std::abs(matrix.a - ppu) < 1e-3f && std::abs(matrix.d - ppu) < 1e-3f;
    local.width = float(texture.Width()) / ppu;
    local.height = float(texture.Height()) / ppu;
    context.AddQuad(matrix, local, texture.Id(), src, color, unscaled);
}
} // namespace Engine
