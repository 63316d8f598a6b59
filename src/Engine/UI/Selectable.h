#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Render/Color.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
class Graphic;

enum class ESelectableTransition : uint8_t
{
    None,
    ColorTint,
};

struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
};

// Base of the widgets a player presses: interactable (also through the canvas groups above it),
// and a colour tint of its target graphic for the normal, pressed and disabled states.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, active, and no canvas group above switches interaction off.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    ESelectableTransition Transition() const { return _transition; }
    void SetTransition(ESelectableTransition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the disabled tint in step with canvas groups changed from elsewhere.
    void LateUpdate() override;
    void ApplyTransition();

private:
    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    ESelectableTransition _transition = ESelectableTransition::ColorTint;
    ColorBlock _colors;
    bool _pressed = false;
    bool _hovered = false;
    int _appliedState = -1;
};
} // namespace Engine
