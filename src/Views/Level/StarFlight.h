#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Sequence.h"

#include <optional>

namespace Engine
{
class Transform;
}

// The flight of a star picture along a quadratic Bezier curve (sampled at 10 points) from where
// it is, over a control point, to a target, turning twice about z on the way and, when asked,
// shrinking to a uniform scale.
struct StarFlight
{
    static constexpr int PathPoints = 10;

    static Engine::SequencePtr Fly(Engine::Transform* star, Engine::Vector3 controlPos,
                                   Engine::Vector3 targetPos, float duration,
                                   std::optional<float> endScale = std::nullopt);
};
