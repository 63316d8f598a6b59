#pragma once

#include "Engine/Render/TextCache.h"
#include "Engine/Render/TextSettings.h"
#include "Engine/UI/Graphic.h"

#include <memory>
#include <string>

namespace Engine
{
// A label. Rasterised by SDL_ttf at the size it appears on screen and kept as a texture until
// the text, its style or the canvas scale changes; equal labels share one texture (TextCache).
// Rich text tags <color> and <size>; right-to-left runs are shaped and ordered; glyphs the text
// font lacks come from the CJK font and emoji from the colour emoji font.
class Text : public Graphic
{
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    EFontStyle FontStyle() const { return _fontStyle; }
    void SetFontStyle(EFontStyle style);
    ETextAnchor Alignment() const { return _alignment; }
    void SetAlignment(ETextAnchor alignment);
    EHorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(EHorizontalWrapMode mode);
    EVerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(EVerticalWrapMode mode);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    void SetColor(const Color& color) override;

    // The text's size in canvas units on one unwrapped line / wrapped to the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The rectangle takes the preferred size.
    void SetNativeSize() override;

    void PopulateDraw(const DrawContext& context) override;
    // The picture drawn last (tests look at its size and sharing).
    const std::shared_ptr<const TextRaster>& Raster() const { return _raster; }

private:
    // A change of anything the picture depends on rasterises it again on the next draw.
    template <typename T> void Assign(T& field, T value)
    {
        _dirty |= !(field == value);
        field = value;
    }
    TextSettings Settings(float pixelsPerUnit, Vector2 extents) const;
    float CanvasScale() const;

    std::string _text;
    int _fontSize = 40;
    EFontStyle _fontStyle = EFontStyle::Normal;
    ETextAnchor _alignment = ETextAnchor::UpperLeft;
    EHorizontalWrapMode _horizontalOverflow = EHorizontalWrapMode::Wrap;
    EVerticalWrapMode _verticalOverflow = EVerticalWrapMode::Truncate;
    float _lineSpacing = 1.0f;
    bool _richText = true;

    bool _dirty = true;
    std::shared_ptr<const TextRaster> _raster;
    float _rasterScale = 0.0f;
    Vector2 _rasterExtents;
};
} // namespace Engine
