#include "VornFramework/UI/RotateSelf.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <cmath>

namespace VornFramework
{
void RotateSelf::Update()
{
    Engine::Transform* transform = GetTransform();
    // Kept within one turn so a spinner left on for hours keeps its precision.
    const float angle = transform->LocalRotation() + static_cast<float>(Speed) * Engine::Time::DeltaTime();
    transform->SetLocalRotation(std::fmod(angle, 360.0f));
}
} // namespace VornFramework
