#pragma once

#include "Engine/Core/Behaviour.h"

namespace VornFramework
{
// Keeps its object across scene loads from the moment the object starts.
class DontDestroy : public Engine::Behaviour
{
protected:
    void Start() override;
};

// Registers the foundation's template components ("DontDestroy").
void RegisterFoundationComponents();
} // namespace VornFramework
