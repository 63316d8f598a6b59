/*
 * Turns linear progress into eased progress with one closed formula per curve, and gives the
 * curves printable names. Evaluate answers the two ends itself and passes just the open range
 * between 0 and 1 to the formulas. The bounce curves share one set of parabolas, mirrored or
 * halved as needed. Nothing here holds state, so calls can come in any order.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back curves: about 10% past the end.
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each touching 1 where it meets the next. n is d squared,
// so the first reaches 7.5625 * (1 / 2.75)^2 = 1 at t = 1 / d.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
    {
        return n * t * t;
    }
    if (t < 2.0f / d)
    {
        // Centre t on this arc: at 1.5 / d the result is 0.75, and 0.5 / d to either side n adds
        // 0.25, which brings it back to 1. The later arcs do the same with smaller widths.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Raw(EEase ease, float t)
{
    switch (ease)
    {
    case EEase::Linear:
        return t;
    case EEase::InSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case EEase::OutSine:
        return std::sin(t * kPi * 0.5f);
    case EEase::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case EEase::InQuad:
        return t * t;
    case EEase::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case EEase::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case EEase::InCubic:
        return t * t * t;
    case EEase::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case EEase::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case EEase::InQuart:
        return t * t * t * t;
    case EEase::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case EEase::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
    case EEase::InExpo:
        // At t = 0 this gives 2^-10, about 0.001, instead of 0, so the exact ends have to come
        // from Evaluate.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case EEase::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case EEase::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case EEase::InBack:
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case EEase::OutBack:
    {
        // InBack mirrored, 1 - InBack(1 - t), written with u = -(1 - t).
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case EEase::InOutBack:
    {
        // Each half is scaled by 0.5, which would halve the overshoot; the larger constant doubles
        // it first, so about 10% remains.
        constexpr float c = kBack * 1.525f;
        return t < 0.5f
                   ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) * 0.5f
                   : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) * 0.5f;
    }
    case EEase::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case EEase::OutBounce:
        return OutBounce(t);
    case EEase::InOutBounce:
        // At t = 0.25 the first half takes OutBounce(0.5) = 0.765625 and returns (1 - 0.765625) /
        // 2, about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    case EEase::InElastic:
        // The sine repeats every 0.3 of progress; the 10.75 offset puts it at -1 for t = 1, so the
        // curve arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case EEase::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    }
    return t;
}
} // namespace

float Ease::Evaluate(EEase ease, float t)
{
    // Written as a negated test so that NaN, which fails the comparison, also gives 0.
    if (!(t > 0.0f))
    {
        return 0.0f;
    }
    if (t >= 1.0f)
    {
        return 1.0f;
    }
    return Raw(ease, t);
}

const char* Ease::Name(EEase ease)
{
    switch (ease)
    {
    case EEase::Linear:
        return "Linear";
    case EEase::InSine:
        return "InSine";
    case EEase::OutSine:
        return "OutSine";
    case EEase::InOutSine:
        return "InOutSine";
    case EEase::InQuad:
        return "InQuad";
    case EEase::OutQuad:
        return "OutQuad";
    case EEase::InOutQuad:
        return "InOutQuad";
    case EEase::InCubic:
        return "InCubic";
    case EEase::OutCubic:
        return "OutCubic";
    case EEase::InOutCubic:
        return "InOutCubic";
    case EEase::InQuart:
        return "InQuart";
    case EEase::OutQuart:
        return "OutQuart";
    case EEase::InOutQuart:
        return "InOutQuart";
    case EEase::InExpo:
        return "InExpo";
    case EEase::OutExpo:
        return "OutExpo";
    case EEase::InOutExpo:
        return "InOutExpo";
    case EEase::InBack:
        return "InBack";
    case EEase::OutBack:
        return "OutBack";
    case EEase::InOutBack:
        return "InOutBack";
    case EEase::InBounce:
        return "InBounce";
    case EEase::OutBounce:
        return "OutBounce";
    case EEase::InOutBounce:
        return "InOutBounce";
    case EEase::InElastic:
        return "InElastic";
    case EEase::OutElastic:
        return "OutElastic";
    }
    return "?";
}
} // namespace Engine
