#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

namespace Engine
{
class RectTransform;
}

namespace GameModules
{
// Scales an object (a skeleton drawing) so that its rectangle covers a target rectangle, per
// axis or, with IsAspectRatio, uniformly by the smaller factor.
class UISpineRatioFitter : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::RectTransform> Target;
    bool IsAspectRatio = false;

    void SetTarget(Engine::RectTransform* target, bool aspectRatio);
    void Fit();

protected:
    void Start() override;

private:
    Engine::Handle<Engine::RectTransform> _rectSelf;
};
} // namespace GameModules
