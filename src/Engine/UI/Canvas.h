#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/UI/UIBehaviour.h"

#include <vector>

namespace Engine
{
class DrawList;
class Graphic;

// The root of a UI tree. A root canvas covers the screen: its rectangle is the screen divided by
// the scale factor, so the tree is laid out in reference units (1080 x 1920 by default) and
// drawn scaled to the real screen. World coordinates under a canvas are screen pixels, y up.
// Children draw after (over) their parent and later siblings over earlier ones; canvases are
// drawn in sorting order. A nested canvas with overrideSorting is drawn as a canvas of its own.
class Canvas final : public UIBehaviour
{
public:
    Canvas() : UIBehaviour(EUIRole::Canvas) {}

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    // 0 scales by the width ratio, 1 by the height ratio, in between a logarithmic blend.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // Screen pixels per canvas unit (the root canvas's, for nested ones).
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;

    // Fits every root canvas to Application::ScreenSize().
    static void UpdateCanvases();
    // Clears the list and fills it with every active canvas, back to front.
    static void BuildDrawList(DrawList& list);
    // The front-most raycast target under a screen point (y up), or null. Canvas groups that do
    // not block raycasts and masks the point lies outside of hide what is below them.
    static Graphic* RaycastTopmost(Vector2 screenPoint);
    // Every raycast target under the point, front to back.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};
} // namespace Engine
