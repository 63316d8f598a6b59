#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
bool Reversed(ESliderDirection d)
{
    return d == ESliderDirection::RightToLeft || d == ESliderDirection::TopToBottom;
}

int AxisOf(ESliderDirection d)
{
    return d == ESliderDirection::LeftToRight || d == ESliderDirection::RightToLeft ? 0 : 1;
}

float& Along(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
} // namespace

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::Clamp(float value) const
{
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    const float next = Clamp(value);
    const bool changed = next != _value;
    _value = next;
    UpdateVisuals();
    if (changed && notify)
    {
        _onValueChanged.Invoke(_value);
    }
}

float Slider::NormalizedValue() const
{
    if (_maxValue == _minValue)
    {
        return 0.0f;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction)
{
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetDirection(ESliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = MakeHandle(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = MakeHandle(rect);
    UpdateVisuals();
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = AxisOf(_direction);
    const float t = NormalizedValue();
    // The fill stretches from its start edge to the value; the handle sits on the value.
    if (RectTransform* fill = _fillRect.Get())
    {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        Along(min, axis) = Reversed(_direction) ? 1.0f - t : 0.0f;
        Along(max, axis) = Reversed(_direction) ? 1.0f : t;
        if (!(min == fill->AnchorMin()) || !(max == fill->AnchorMax()))
        {
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = _handleRect.Get())
    {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        const float at = Reversed(_direction) ? 1.0f - t : t;
        Along(min, axis) = at;
        Along(max, axis) = at;
        if (!(min == handle->AnchorMin()) || !(max == handle->AnchorMax()))
        {
            handle->SetAnchors(min, max);
        }
    }
}

void Slider::UpdateFromPointer(Vector2 screenPoint)
{
    // Measured across the handle's area when there is one, else the fill's, else the slider.
    RectTransform* area = GetRectTransform();
    if (RectTransform* handle = _handleRect.Get(); handle && handle->ParentRect())
    {
        area = handle->ParentRect();
    }
    else if (RectTransform* fill = _fillRect.Get(); fill && fill->ParentRect())
    {
        area = fill->ParentRect();
    }
    const Rect rect = area->GetRect();
    const Vector2 local = area->WorldToLocalPoint(screenPoint);
    const int axis = AxisOf(_direction);
    const float size = axis == 0 ? rect.width : rect.height;
    if (size <= 0.0f)
    {
        return;
    }
    float t = ((axis == 0 ? local.x - rect.x : local.y - rect.y)) / size;
    if (Reversed(_direction))
    {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (eventData.button == EPointerButton::Left && IsInteractable())
    {
        UpdateFromPointer(eventData.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // A slider follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left && IsInteractable())
    {
        UpdateFromPointer(eventData.position);
    }
}
} // namespace Engine
