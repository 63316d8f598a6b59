#pragma once

#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace VornFramework
{
// Turns its object about the screen's axis at Speed degrees per second of game time, while
// enabled (a loading spinner is switched on and off through its enabled state).
class RotateSelf : public Engine::Behaviour
{
public:
    int32_t Speed = 120;

protected:
    void Update() override;
};
} // namespace VornFramework
