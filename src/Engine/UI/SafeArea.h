#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine
{
// Stretches its rectangle over the screen's safe area (Application::SafeArea), re-applied when
// the area or the screen size changes. Meant for a full-screen child of a canvas.
class SafeArea final : public UIBehaviour
{
public:
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    Rect _applied;
    Vector2 _screen;
};
} // namespace Engine
