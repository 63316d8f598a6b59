#pragma once

#include "Engine/Render/Color.h"
#include "Engine/UI/DrawContext.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
class Canvas;

// Base of everything the canvas draws. A graphic draws its object's rectangle; it is hit by the
// EventSystem's raycast when raycastTarget is on, whatever its alpha.
class Graphic : public UIBehaviour
{
public:
    const Color& GetColor() const { return _color; }
    virtual void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // A colour multiplied in on top of GetColor(), set by selectables for their transitions.
    const Color& CanvasTint() const { return _tint; }
    void SetCanvasTint(const Color& tint) { _tint = tint; }

    // The nearest canvas above (or on) this object; null when there is none.
    Canvas* GetCanvas() const;
    // Resizes the rectangle to the content's own size (sprite pixels, text extent).
    virtual void SetNativeSize() {}
    // True when the screen point (y up) falls on this graphic; the rectangle by default.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Called by the canvas walk for each frame it is drawn in.
    virtual void PopulateDraw(const DrawContext& context) = 0;

protected:
    Graphic() : UIBehaviour(EUIRole::Graphic) {}
    // The colour the graphic draws with: colour x tint x canvas-group alpha.
    uint32_t DrawColor(const DrawContext& context) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};
} // namespace Engine
