/*
 * Builds punches and shakes as offsets around a starting value. OffsetTween reads the start once
 * in Startup, then writes start plus offset for each progress it is given. A punch computes its
 * offset from a fading sine, while a shake interpolates between random points drawn when the tween
 * is made. MakeOffset binds each tween to its transform and registers it.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Engine
{
namespace
{
// A vector that moves by an offset computed from progress and ends back where it started.
class OffsetTween final : public Tweener
{
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    using Offset = std::function<Vector3(double)>;

    OffsetTween(Getter getter, Setter setter, Offset offset, float duration)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)),
          _offset(std::move(offset))
    {
        // Replaces the default ease taken by Tweener: the offsets have their own fading, and a
        // curved ease would bunch the swings together.
        _ease = EEase::Linear;
    }

protected:
    bool Startup() override
    {
        if (!_getter)
        {
            return false;
        }
        _start = _getter();
        return true;
    }
    // Each write is measured from _start, not from the current value, so offsets do not add up.
    // The cycle is ignored, which means incremental loops do not drift either.
    bool ApplyProgress(double eased, int64_t) override
    {
        if (!_setter)
        {
            return false;
        }
        // From progress 1 on the start itself is written, so the end is exact and an ease that
        // overshoots does not ask for an offset beyond 1.
        _setter(eased >= 1.0 ? _start : _start + _offset(eased));
        return true;
    }
    // Clearing the functions frees what they captured even if a caller still holds the tween. A
    // later Startup or ApplyProgress then returns false.
    void Release() override
    {
        Tweener::Release();
        _getter = nullptr;
        _setter = nullptr;
        _offset = nullptr;
    }

private:
    Getter _getter;
    Setter _setter;
    Offset _offset;
    Vector3 _start;
};

// Rounds down but gives at least one swing: 10 per second over 0.25 s is 2.5, so 2, and a vibrato
// of 0 gives 1.
int SwingCount(int vibrato, float duration)
{
    return std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Each swing is half a sine wave under a factor falling from 1 to 0, and elasticity scales only
// the negative halves. With 5 swings and elasticity 0.5, t = 0.1 gives 0.9 of the punch and t =
// 0.3 gives -0.7 * 0.5 = -0.35 of it. At elasticity 0 the value rests at the start during the back
// swings.
OffsetTween::Offset PunchOffset(Vector3 punch, float duration, int vibrato, float elasticity)
{
    const int swings = SwingCount(vibrato, duration);
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    return [punch, swings, bounce](double t)
    {
        double s = std::sin(static_cast<double>(swings) * std::numbers::pi * t);
        if (s < 0.0)
        {
            s *= bounce;
        }
        return punch * static_cast<float>((1.0 - t) * s);
    };
}

TweenPtr MakeOffset(const char* what, Transform* target, OffsetTween::Getter getter,
                    OffsetTween::Setter setter, OffsetTween::Offset offset, float duration)
{
    auto tween =
        std::make_shared<OffsetTween>(std::move(getter), std::move(setter), std::move(offset), duration);
    // The getter and setter hold the raw target pointer, so the tween needs this binding: Update
    // asks whether the target lives before it advances.
    Tweens::Bind(*tween, target, what);
    TweenManager::Instance().Add(tween);
    return tween;
}

// Shakes only need to look random; a fixed sequence of seeds keeps test runs repeatable.
std::mt19937& ShakeRandom()
{
    // One generator serves the whole run, so the numbers a shake draws depend on how many were
    // drawn before it.
    static std::mt19937 random(0x5eed);
    return random;
}
} // namespace

TweenPtr Tweens::PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato,
                               float elasticity)
{
    return MakeOffset(
        "PunchPosition", target, [target] { return target->LocalPosition(); },
        [target](const Vector3& p) { target->SetLocalPosition(p); },
        PunchOffset(punch, duration, vibrato, elasticity), duration);
}

TweenPtr Tweens::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return MakeOffset(
        "PunchScale", target, [target] { return target->LocalScale(); },
        [target](const Vector3& s) { target->SetLocalScale(s); },
        PunchOffset(punch, duration, vibrato, elasticity), duration);
}

TweenPtr Tweens::PunchRotation(Transform* target, float degrees, float duration, int vibrato,
                               float elasticity)
{
    return MakeOffset(
        "PunchRotation", target,
        [target] {
            // The angle travels in x with y and z at 0, so rotation can share the Vector3 tween.
            return Vector3{target->LocalRotation(), 0.0f, 0.0f};
        },
        [target](const Vector3& r) { target->SetLocalRotation(r.x); },
        PunchOffset(Vector3{degrees, 0.0f, 0.0f}, duration, vibrato, elasticity), duration);
}

TweenPtr Tweens::ShakePosition(Transform* target, float duration, float strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut)
{
    // At least two shakes, so together with the two zero end points there are never fewer than
    // four points.
    const int shakes = std::max(2, SwingCount(vibrato, duration));
    std::uniform_real_distribution<float> spread(-std::clamp(randomness, 0.0f, 180.0f),
                                                 std::clamp(randomness, 0.0f, 180.0f));
    std::uniform_real_distribution<float> anyAngle(0.0f, 360.0f);
    auto& random = ShakeRandom();
    // Offsets at evenly spaced moments: none at the start, one per shake, none at the end.
    std::vector<Vector3> points{Vector3()};
    float angle = anyAngle(random);
    for (int i = 0; i < shakes; ++i)
    {
        // With 5 shakes the strengths are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero point takes
        // the last step.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        Vector3 p{std::cos(radians) * strength * fade, std::sin(radians) * strength * fade, 0.0f};
        // Rounds the offsets, not the resulting positions. A strength below 0.5 rounds to no
        // movement at all.
        if (snapping)
        {
            p = {std::round(p.x), std::round(p.y), 0.0f};
        }
        points.push_back(p);
        // Turns about half way round each time: randomness 90 gives a turn of 90 to 270 degrees,
        // and 0 shakes back and forth along one line.
        angle += 180.0f + spread(random);
    }
    points.emplace_back();
    auto offset = [points](double t)
    {
        // Spreads progress evenly over the segments: 5 shakes make 7 points and 6 segments, so t =
        // 0.25 gives 1.5, half way between points 1 and 2. The cap on i keeps points[i + 1] inside
        // the list when t reaches 1.
        const double at = t * static_cast<double>(points.size() - 1);
        const size_t i = std::min(points.size() - 2, static_cast<size_t>(at));
        return Vector3::Lerp(points[i], points[i + 1], static_cast<float>(at - static_cast<double>(i)));
    };
    return MakeOffset(
        "ShakePosition", target, [target] { return target->LocalPosition(); },
        [target](const Vector3& p) { target->SetLocalPosition(p); }, std::move(offset), duration);
}
} // namespace Engine
