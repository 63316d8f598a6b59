#pragma once

#include "Engine/Core/Vector3.h"

#include <vector>

namespace VornFramework
{
// Points of a Bezier curve of any degree, in Bernstein form.
class BezierCurve
{
public:
    // The point at t (clamped to [0, 1]) of the curve of degree points.size() - 1; the zero
    // vector for no points.
    static Engine::Vector3 GetPoint(float t, const std::vector<Engine::Vector3>& points);
};
} // namespace VornFramework
