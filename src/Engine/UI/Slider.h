#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine
{
enum class ESliderDirection : uint8_t
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

// A value between a minimum and a maximum, shown by a fill rectangle stretched up to the value
// and a handle placed at it. Pressing or dragging on the slider moves the value to the pointer.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    ESliderDirection Direction() const { return _direction; }
    void SetDirection(ESliderDirection direction);

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screenPoint);

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    ESliderDirection _direction = ESliderDirection::LeftToRight;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    UIEvent<float> _onValueChanged;
};
} // namespace Engine
