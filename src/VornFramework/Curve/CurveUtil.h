#pragma once

#include "Engine/Core/Vector3.h"

#include <functional>
#include <vector>

namespace Engine
{
class Transform;
}

namespace VornFramework
{
// Sampling of Bezier paths for flying stars and collected items, and the arc tween.
class CurveUtil
{
public:
    static float GetDistance(float x1, float y1, float x2, float y2);

    // Fills entries 0 .. count-1 of result with the curve at i / (count - 1); result grows when
    // shorter, and entries past count keep their values. count must be at least 2.
    static std::vector<Engine::Vector3>& GetBezierPoints(const std::vector<Engine::Vector3>& controlPoints,
                                                         int count, std::vector<Engine::Vector3>& result);
    static std::vector<Engine::Vector3> GetBezierPoints(const std::vector<Engine::Vector3>& controlPoints,
                                                        int count);

    // The apex of the arc from source to target lifted by angleDegrees (90 counts as 45).
    static Engine::Vector3 GetParabolaApex(Engine::Vector3 source, Engine::Vector3 target,
                                           float angleDegrees);

    // Moves the object along that arc (10 points of the quadratic curve, Catmull-Rom through
    // them, sine in-out) in duration seconds, then calls onComplete when given.
    static void DoParabolaMove(Engine::Transform* transform, Engine::Vector3 source, Engine::Vector3 target,
                               float angleDegrees, float duration, std::function<void()> onComplete = {});
};
} // namespace VornFramework
