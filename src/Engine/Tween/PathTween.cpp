/*
 * Measures a path once at the start and then moves a point along it by distance covered, so eased
 * progress maps to length and not to the curve parameter. Startup must run first: it puts the
 * current position in front of the waypoints and fills the table of cumulative lengths.
 * ApplyProgress then asks PointAt, which searches that table and has SegmentPoint compute the
 * position.
 */
#include "Engine/Tween/PathTween.h"

#include <algorithm>

namespace Engine
{
// A resolution below 1 is raised to 1, since it is later used as a divisor.
PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
                     EPathType type, int resolution)
    : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)),
      _points(std::move(waypoints)), _type(type), _resolution(std::max(1, resolution))
{
}

bool PathTween::Startup()
{
    if (!_getter || !_setter)
    {
        return false;
    }
    _points.insert(_points.begin(), _getter());
    const size_t segments = _points.size() - 1;
    const int perSegment = _type == EPathType::Linear ? 1 : _resolution;
    _table.assign(1, 0.0f);
    Vector3 last = _points.front();
    for (size_t s = 0; s < segments; ++s)
    {
        for (int k = 1; k <= perSegment; ++k)
        {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(perSegment));
            _table.push_back(_table.back() + Vector3::Distance(last, p));
            last = p;
        }
    }
    _length = _table.back();
    // PointAt divides table indices by this, so it must match the samples actually taken: 1 for
    // straight paths.
    _resolution = perSegment;
    return true;
}

Vector3 PathTween::SegmentPoint(size_t segment, float t) const
{
    const Vector3& p1 = _points[segment];
    const Vector3& p2 = _points[segment + 1];
    if (_type == EPathType::Linear)
    {
        return Vector3::Lerp(p1, p2, t);
    }
    // Uniform Catmull-Rom; the missing neighbours at the ends are mirrored, so the curve
    // leaves the first point and reaches the last one heading along the path.
    const Vector3 p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 * 2.0f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 PathTween::PointAt(double fraction) const
{
    if (_points.size() < 2)
    {
        return _points.empty() ? Vector3() : _points.front();
    }
    if (_length <= 0.0f)
    {
        return fraction >= 1.0 ? _points.back() : _points.front();
    }
    const float d = static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * _length;
    // With straight segments of length 1 and 3 the table is 0, 1, 4. Fraction 0.5 gives d = 2, k =
    // 2 and local = 1/3, so the result lies a third of the way along segment 1.
    size_t k = static_cast<size_t>(std::upper_bound(_table.begin(), _table.end(), d) - _table.begin());
    // At fraction 1 the search runs past the end; the clamp brings it back to the last interval.
    k = std::clamp<size_t>(k, 1, _table.size() - 1);
    const float span = _table[k] - _table[k - 1];
    const float local = span > 0.0f ? (d - _table[k - 1]) / span : 0.0f;
    const size_t segment = (k - 1) / static_cast<size_t>(_resolution);
    const float step = 1.0f / static_cast<float>(_resolution);
    const float t0 = static_cast<float>((k - 1) % static_cast<size_t>(_resolution)) * step;
    return SegmentPoint(segment, t0 + local * step);
}

bool PathTween::ApplyProgress(double eased, int64_t cycle)
{
    if (!_setter)
    {
        return false;
    }
    // Overshooting eases stop at the path's ends.
    Vector3 p = eased >= 1.0 ? _points.back() : (eased <= 0.0 ? _points.front() : PointAt(eased));
    if (cycle > 0)
    {
        // Shifts by the whole start-to-end distance per cycle: cycle 2 of a path from 0 to 5 is
        // moved by 10.
        p += (_points.back() - _points.front()) * static_cast<float>(cycle);
    }
    _setter(p);
    return true;
}

void PathTween::Release()
{
    Tweener::Release();
    _getter = nullptr;
    _setter = nullptr;
}
} // namespace Engine
