#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tweener.h"

#include <functional>
#include <vector>

namespace Engine
{
enum class EPathType
{
    Linear,     // straight lines between the points
    CatmullRom, // a smooth curve through every point
};

// Moves a point along a path that starts wherever the point is when the tween first plays and
// then passes through the given waypoints. Progress runs along the path's length, so the speed
// is even however the points are spaced. `resolution` is the number of samples per segment
// used to measure a curved path.
class PathTween final : public Tweener
{
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
              EPathType type = EPathType::Linear, int resolution = 10);

    // The point at a fraction 0..1 of the path's length (after the tween has started).
    Vector3 PointAt(double fraction) const;
    float Length() const { return _length; }

protected:
    bool Startup() override;
    bool ApplyProgress(double eased, int64_t cycle) override;
    void Release() override;

private:
    Vector3 SegmentPoint(size_t segment, float t) const;

    Getter _getter;
    Setter _setter;
    std::vector<Vector3> _points; // the start, then the waypoints
    EPathType _type;
    int _resolution;
    // Cumulative length at each sample: sample k lies on segment k / resolution.
    std::vector<float> _table;
    float _length = 0.0f;
};
} // namespace Engine
