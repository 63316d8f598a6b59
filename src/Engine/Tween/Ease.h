#pragma once

#include <functional>

namespace Engine
{
// Easing curves of the tween engine. Each maps linear progress 0..1 to eased progress; the
// back and elastic curves leave 0..1 on the way but still end exactly at 0 and 1.
enum class EEase
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
};

// A custom ease: linear progress 0..1 in, eased progress out (an AnimationCurve, for example).
using EaseFunction = std::function<float(float)>;

class Ease
{
public:
    // Progress below 0 reads as 0 and above 1 as 1, so a tween always ends on its end value.
    static float Evaluate(EEase ease, float t);
    static const char* Name(EEase ease);
};
} // namespace Engine
