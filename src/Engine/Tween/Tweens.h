#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/PathTween.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/ValueTween.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Transform;

// The one entry for making tweens. Every tween made here is already playing (it moves from
// the next tween update on) and is owned by the TweenManager; keep the returned pointer only
// to control it later. Shortcuts for components set the component as target, so a tween
// stops with its object and Tweens::Kill(component) stops it early. Angles are plain numbers
// of degrees about z: a turn from 0 to 720 goes round twice.
class Tweens
{
public:
    template <typename T> using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

    template <typename T>
    static ValueTweenPtr<T> To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                               T end, float duration)
    {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        TweenManager::Instance().Add(tween);
        return tween;
    }

    // A value tween on something an engine object holds (a group's spacing, a label's count),
    // read and written through the object while it lives and dropped with it.
    template <typename T, typename Target, typename Get, typename Set>
    static ValueTweenPtr<T> On(Target* target, Get get, Set set, T end, float duration,
                               const char* what = "tween")
    {
        auto tween = To<T>([target, get] { return get(*target); },
                           [target, set](const T& v) { set(*target, v); }, end, duration);
        Bind(*tween, target, what);
        return tween;
    }

    static SequencePtr NewSequence();
    // Runs the callback once after the delay (a sequence of an interval and a callback).
    static TweenPtr DelayedCall(float seconds, TweenCallback callback, bool unscaledTime = false);

    // Kills the top-level tweens of a target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const void* target);
    // Makes an engine object the tween's target: dropped with it, and stopped by Kill(object).
    // A missing object (a caller's slip) is logged and the tween is dropped on its first update.
    static void Bind(Tween& tween, const Object* object, const char* what = "tween");

    // Transform shortcuts. Positions are world positions unless the name says Local.
    static ValueTweenPtr<Vector3> Move(Transform* target, Vector3 to, float duration);
    static ValueTweenPtr<Vector3> LocalMove(Transform* target, Vector3 to, float duration);
    static ValueTweenPtr<float> LocalMoveX(Transform* target, float to, float duration);
    static ValueTweenPtr<float> LocalMoveY(Transform* target, float to, float duration);
    static ValueTweenPtr<Vector2> AnchorPos(RectTransform* target, Vector2 to, float duration);
    static ValueTweenPtr<float> AnchorPosX(RectTransform* target, float to, float duration);
    static ValueTweenPtr<float> AnchorPosY(RectTransform* target, float to, float duration);
    static ValueTweenPtr<Vector3> Scale(Transform* target, Vector3 to, float duration);
    static ValueTweenPtr<Vector3> Scale(Transform* target, float uniform, float duration);
    static ValueTweenPtr<float> ScaleX(Transform* target, float to, float duration);
    static ValueTweenPtr<float> ScaleY(Transform* target, float to, float duration);
    static ValueTweenPtr<float> Rotate(Transform* target, float degrees, float duration);
    static ValueTweenPtr<float> LocalRotate(Transform* target, float degrees, float duration);
    // Through world (Path) or local (LocalPath) points, starting from where the object is.
    static std::shared_ptr<PathTween> Path(Transform* target, std::vector<Vector3> points, float duration,
                                           EPathType type = EPathType::Linear, int resolution = 10);
    static std::shared_ptr<PathTween> LocalPath(Transform* target, std::vector<Vector3> points,
                                                float duration, EPathType type = EPathType::Linear,
                                                int resolution = 10);

    // A push towards `punch` that springs back to the start: `vibrato` swings per second,
    // `elasticity` 0..1 how far the swings pass back beyond the start. Linear unless eased.
    static TweenPtr PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenPtr PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static TweenPtr PunchRotation(Transform* target, float degrees, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    // A random shake of the local position that ends where it started: `vibrato` shakes per
    // second, `randomness` 0..180 degrees of spread between one shake's direction and the
    // opposite of the last, whole units with snapping, dying out with fadeOut.
    static TweenPtr ShakePosition(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // UI shortcuts.
    static ValueTweenPtr<float> Fade(CanvasGroup* target, float alpha, float duration);
    // The alpha of the graphic's colour.
    static ValueTweenPtr<float> Fade(Graphic* target, float alpha, float duration);
    static ValueTweenPtr<Color> ColorTo(Graphic* target, Color color, float duration);
    static ValueTweenPtr<float> FillAmount(Image* target, float amount, float duration);
    // Scroll positions 0..1 (0 left / bottom); a fling under way stops.
    static ValueTweenPtr<Vector2> NormalizedPos(ScrollRect* target, Vector2 position, float duration);
    static ValueTweenPtr<float> HorizontalNormalizedPos(ScrollRect* target, float position, float duration);
    static ValueTweenPtr<float> VerticalNormalizedPos(ScrollRect* target, float position, float duration);
};
} // namespace Engine
