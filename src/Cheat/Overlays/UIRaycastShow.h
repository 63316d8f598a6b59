#pragma once

#include "Cheat/Overlays/DeveloperOverlay.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine
{
class GameObject;
}

// The overlay naming the UI element under the pointer (the mouse on the desktop), the front-most
// one that takes raycasts, so a developer finds what swallows a tap. Under the frame rate.
class UIRaycastShow : public DeveloperOverlay<UIRaycastShow>
{
public:
    static constexpr Engine::Rect ShowRect{0.0f, 100.0f, 200.0f, 200.0f};

    static void SetUIRaycastShow(bool show) { SetShow(show); }
    static bool IsShowRaycast() { return IsShow(); }

    // "Raycast:" and the element's name; empty while nothing live is under the pointer.
    std::string Label() const override;

protected:
    void Update() override;

private:
    Engine::Handle<Engine::GameObject> _currentRaycast;
};
