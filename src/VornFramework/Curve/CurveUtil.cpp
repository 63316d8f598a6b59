/*
 * Samples Bezier curves into point lists and turns three control points into a timed arc movement.
 * DoParabolaMove gets its middle control point from GetParabolaApex, samples the curve through
 * GetBezierPoints and hands the points to the tween. Nothing is stored between calls.
 */
#include "VornFramework/Curve/CurveUtil.h"

#include "Engine/Tween/Tweens.h"
#include "VornFramework/Curve/BezierCurve.h"

#include <cmath>
#include <numbers>

namespace VornFramework
{
float CurveUtil::GetDistance(float x1, float y1, float x2, float y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

std::vector<Engine::Vector3>& CurveUtil::GetBezierPoints(const std::vector<Engine::Vector3>& controlPoints,
                                                         int count, std::vector<Engine::Vector3>& result)
{
    // With count 1 the step below would divide by zero, so result goes back untouched.
    if (count < 2)
        return result;
    if (static_cast<int>(result.size()) < count)
        result.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        result[i] =
            BezierCurve::GetPoint(static_cast<float>(i) / static_cast<float>(count - 1), controlPoints);
    return result;
}

std::vector<Engine::Vector3> CurveUtil::GetBezierPoints(const std::vector<Engine::Vector3>& controlPoints,
                                                        int count)
{
    // Starts empty, so a count below 2 yields an empty list.
    std::vector<Engine::Vector3> result;
    GetBezierPoints(controlPoints, count, result);
    return result;
}

// From (0,0) to (4,0) at 45 degrees, r is 2 / cos 45 = 2.83 and the apex is (2,2).
Engine::Vector3 CurveUtil::GetParabolaApex(Engine::Vector3 source, Engine::Vector3 target, float angleDegrees)
{
    double a = std::atan2(target.y - source.y, target.x - source.x);
    // Straight up would put the apex at infinity.
    double lift = angleDegrees == 90.0f ? std::numbers::pi / 4 : angleDegrees * std::numbers::pi / 180.0;
    // Half the distance is the side next to the lift angle; dividing by its cosine gives the
    // length from source to apex.
    double r = GetDistance(source.x, source.y, target.x, target.y) * 0.5 / std::cos(lift);
    return {static_cast<float>(source.x + r * std::cos(lift + a)),
            static_cast<float>(source.y + r * std::sin(lift + a)), source.z};
}

void CurveUtil::DoParabolaMove(Engine::Transform* transform, Engine::Vector3 source, Engine::Vector3 target,
                               float angleDegrees, float duration, std::function<void()> onComplete)
{
    Engine::Vector3 apex = GetParabolaApex(source, target, angleDegrees);
    // The apex is a control point, not a point on the path: in that example the curve itself peaks
    // at height 1.
    std::vector<Engine::Vector3> points = GetBezierPoints({source, apex, target}, 10);
    auto tween =
        Engine::Tweens::Path(transform, std::move(points), duration, Engine::EPathType::CatmullRom, 10);
    tween->SetEase(Engine::EEase::InOutSine);
    if (onComplete)
        tween->OnComplete(std::move(onComplete));
}
} // namespace VornFramework
