#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine
{
enum class EImageType : uint8_t
{
    Simple,
    // Nine-slice: the sprite's border stays unscaled, the middle stretches.
    Sliced,
    // Drawn like Sliced.
    Tiled,
    // A part of the sprite, by fillAmount: a bar (horizontal, vertical) or a clock face (radial).
    Filled,
};

enum class EFillMethod : uint8_t
{
    Horizontal,
    Vertical,
    // The radial kinds all fill a full turn about the centre.
    Radial90,
    Radial180,
    Radial360,
};

// A sprite (or, without one, a plain colour) filling the object's rectangle. A blank sprite
// (one that could not be found) draws nothing.
class Image : public Graphic
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Shown instead of the sprite while set.
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    // The sprite drawn: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const
    {
        return _overrideSprite ? _overrideSprite : _sprite;
    }

    EImageType Type() const { return _type; }
    void SetType(EImageType type) { _type = type; }
    // Simple images: fit the sprite's aspect inside the rectangle instead of stretching.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    EFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(EFillMethod method) { _fillMethod = method; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    // Sliced images: draw the middle part.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    // Sliced borders are the sprite's border pixels divided by this.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { _pixelsPerUnitMultiplier = value > 0.0f ? value : 1.0f; }

    // The rectangle takes the sprite's pixel size (anchors collapsed to their minimum).
    void SetNativeSize() override;
    void PopulateDraw(const DrawContext& context) override;

private:
    void DrawSliced(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                    const Sprite& sprite, uint32_t color) const;
    void DrawFilled(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                    const Sprite* sprite, uint32_t color) const;
    void DrawRadial(const DrawContext& context, const Matrix2D& matrix, const Rect& rect,
                    const Sprite* sprite, uint32_t color) const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    EImageType _type = EImageType::Simple;
    bool _preserveAspect = false;
    EFillMethod _fillMethod = EFillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1.0f;
};
} // namespace Engine
