#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector3.h"

namespace VornFramework
{
// Spins an object about its vertical axis at 100 degrees per second.
//
// The engine draws flat objects and turns them about z only, so the Euler angles are shown as
// a flat object would look under them: z turns it, y narrows its width by cos(y) and x its
// height by cos(x), over the scale it had when it started.
class Rotate : public Engine::Behaviour
{
public:
    static constexpr float DegreesPerSecond = 100.0f;

    // Euler angles, degrees.
    Engine::Vector3 angle;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyAngles();

    Engine::Vector3 _baseScale = Engine::Vector3::One();
};
} // namespace VornFramework
