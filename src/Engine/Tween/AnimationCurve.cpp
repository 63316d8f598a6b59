/*
 * Evaluates a curve through keys held in time order and converts it to and from JSON. The
 * constructor and AddKey establish that order, and the binary search in Evaluate depends on it.
 * Linear, EaseInOut and FromJson all build through the constructor.
 */
#include "Engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine
{
// The stable sort keeps keys of equal time in the given order, which makes a jump possible: with
// inner keys (1, 5) and (1, 9) the curve arrives at 5 and reads 9 from time 1 on.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Linear(0, 10, 2, 20) has slope 5; a zero span takes slope 0 to avoid the division.
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Flat ends give a slow start and stop: a quarter of the way in time covers 0.15625 of the
    // value change.
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key)
{
    // Inserts after keys of equal time, matching the constructor's order.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
    {
        return 0.0f;
    }
    if (time <= _keys.front().time)
    {
        return _keys.front().value;
    }
    if (time >= _keys.back().time)
    {
        return _keys.back().value;
    }
    // Both ends are handled above, so a time strictly inside has a key on each side.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    // An infinite slope on either side would spoil the sums below, so the left value is held
    // instead.
    if (span <= 0.0f || !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent))
    {
        return k0.value;
    }
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per unit of time while s runs from 0 to 1, hence the scaling by span. For the
    // Linear example at time 1, s is 0.5 and both products are 10: 5 + 1.25 + 10 - 1.25 = 15.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}

bool AnimationCurve::FromJson(const nlohmann::json& json, AnimationCurve& out)
{
    out = AnimationCurve();
    const nlohmann::json* keys = &json;
    if (json.is_object())
    {
        const auto it = json.find("keys");
        if (it == json.end())
        {
            return false;
        }
        keys = &*it;
    }
    if (!keys->is_array())
    {
        return false;
    }
    // One entry that is not an object rejects the whole list; out stays empty because keys gather
    // here first.
    std::vector<Keyframe> parsed;
    for (const auto& k : *keys)
    {
        if (!k.is_object())
        {
            return false;
        }
        // A field of the wrong type counts as missing and gives 0.
        const auto number = [&k](const char* name)
        {
            const auto it = k.find(name);
            return it != k.end() && it->is_number() ? it->get<float>() : 0.0f;
        };
        parsed.push_back({number("time"), number("value"), number("inTangent"), number("outTangent")});
    }
    out = AnimationCurve(std::move(parsed));
    return true;
}

void AnimationCurve::ToJson(nlohmann::json& out) const
{
    // Starts as an array so that an empty curve becomes [] and not null, which FromJson would
    // reject.
    out = nlohmann::json::array();
    for (const auto& k : _keys)
    {
        out.push_back(
            {{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    }
}
} // namespace Engine
