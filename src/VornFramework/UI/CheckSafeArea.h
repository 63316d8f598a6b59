#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Rect.h"

namespace Engine
{
class RectTransform;
}

namespace VornFramework
{
// Keeps a panel inside the screen's safe area (away from notches and rounded corners) by
// anchoring it to the area's fractions of the screen, re-applied whenever the area changes.
class CheckSafeArea : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::RectTransform> Panel;
    Engine::Rect LastSafeArea;

    void Refresh();
    // Anchors the panel to r (pixels, origin bottom left). A screen of no size changes nothing.
    void ApplySafeArea(const Engine::Rect& r);

protected:
    void Awake() override;
    void Update() override;
};
} // namespace VornFramework
