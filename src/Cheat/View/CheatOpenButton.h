#pragma once

#include "Engine/Core/Behaviour.h"

namespace VornFramework
{
// The floating button of the cheat menu: a click on the button of its object opens the Main
// window.
class CheatOpenButton : public Engine::Behaviour
{
protected:
    void Start() override;
};
} // namespace VornFramework
