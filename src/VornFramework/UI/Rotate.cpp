/*
 * Advances a y angle with frame time and turns all three angles into a flat rotation and scale.
 */
#include "VornFramework/UI/Rotate.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <cmath>
#include <numbers>

namespace VornFramework
{
namespace
{
float Cos(float degrees)
{
    return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}
} // namespace

void Rotate::Start()
{
    Engine::Transform* transform = GetTransform();
    // A flat object starts unturned about x and y.
    angle = {0.0f, 0.0f, transform->LocalRotation()};
    _baseScale = transform->LocalScale();
}

void Rotate::Update()
{
    angle.y += Engine::Time::DeltaTime() * DegreesPerSecond;
    ApplyAngles();
}

void Rotate::ApplyAngles()
{
    Engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(angle.z);
    // At y = 60 the width is half, at 90 (after 0.9 seconds from 0) it is zero, and between 90 and
    // 270 the cosine is negative, which mirrors the object. Scaling from _baseScale keeps the
    // factors from multiplying up frame by frame.
    transform->SetLocalScale({_baseScale.x * Cos(angle.y), _baseScale.y * Cos(angle.x), _baseScale.z});
}
} // namespace VornFramework
