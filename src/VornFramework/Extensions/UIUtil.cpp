#include "VornFramework/Extensions/UIUtil.h"

#include "Engine/Core/Transform.h"

#include <cmath>
#include <numbers>

namespace VornFramework
{
void UIUtil::LookAt(Engine::Transform* transform, const Engine::Transform* target)
{
    if (transform == nullptr || target == nullptr)
        return;
    Engine::Vector3 d = target->Position() - transform->Position();
    // No direction: the shortest rotation is none.
    if (d.x == 0.0f && d.y == 0.0f)
        return;
    // Rotations in the plane add up; up (0, 1) at angle r points along r + 90 degrees.
    double wanted = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi - 90.0;
    double delta = std::remainder(wanted - transform->Rotation(), 360.0);
    transform->SetRotation(static_cast<float>(transform->Rotation() + delta));
}
} // namespace VornFramework
