#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Engine
{
// One key of an AnimationCurve: the curve passes through (time, value) with the given slopes
// on its left and right. An infinite slope holds the value until the next key (a step).
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve authored in templates and configs (fly curves, delay curves): cubic Hermite pieces
// between keys, flat before the first key and after the last. Serves as a tween ease too.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Reads [{"time", "value", "inTangent", "outTangent"}, ...] or {"keys": [...]}. Missing
    // fields are 0; anything that is not such a list gives an empty curve and false.
    static bool FromJson(const nlohmann::json& json, AnimationCurve& out);
    void ToJson(nlohmann::json& out) const;

    // An empty curve reads 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> _keys; // sorted by time
};
} // namespace Engine
