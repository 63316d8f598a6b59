#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector2.h"

namespace VornFramework
{
// Scales an object designed for one resolution to the view manager's real canvas: x and y
// separately, so another aspect than the design's stretches it.
class UIAdapterScreenScale : public Engine::Behaviour
{
public:
    Engine::Vector2 DesignSize{1080.0f, 1920.0f};

    void Apply();

protected:
    void Start() override { Apply(); }
};
} // namespace VornFramework
