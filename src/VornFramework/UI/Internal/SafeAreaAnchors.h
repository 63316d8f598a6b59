#pragma once

// Internal to the safe-area panels.

#include "Engine/Core/Application.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/RectTransform.h"

namespace VornFramework::Detail
{
// Anchors the panel to the safe area r (pixels, origin bottom left), its bottom raised by
// bottomLift pixels. False, and nothing changed, for a missing panel or a screen of no size
// (a minimised window), which would otherwise divide by zero.
inline bool AnchorToSafeArea(Engine::RectTransform* panel, const Engine::Rect& r, float bottomLift)
{
    const Engine::Vector2 screen = Engine::Application::ScreenSize();
    if (panel == nullptr || !(screen.x > 0.0f) || !(screen.y > 0.0f))
        return false;
    panel->SetAnchorMin({r.x / screen.x, (r.y + bottomLift) / screen.y});
    panel->SetAnchorMax({(r.x + r.width) / screen.x, (r.y + r.height) / screen.y});
    return true;
}
} // namespace VornFramework::Detail
