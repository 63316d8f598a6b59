#pragma once

#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace Engine
{
// What the canvas walk needs to know about a component without a cast per kind.
enum class EUIRole : uint8_t
{
    None,
    Graphic,
    CanvasGroup,
    RectMask,
    Canvas,
};

// Base of the UI components.
class UIBehaviour : public Behaviour
{
public:
    EUIRole Role() const { return _role; }
    // Enabled and the object active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }

protected:
    explicit UIBehaviour(EUIRole role = EUIRole::None) : _role(role) {}

private:
    EUIRole _role;
};
} // namespace Engine
