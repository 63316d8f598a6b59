#pragma once

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/ValueTween.h"

namespace Engine
{
// The one entry for making tweens. Every tween made here is already playing (it moves from
// the next tween update on) and is owned by the TweenManager; keep the returned pointer only
// to control it later. Shortcuts for components set the component as target, so a tween
// stops with its object and Tweens::Kill(component) stops it early.
class Tweens
{
public:
    template <typename T>
    static std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter,
                                             typename ValueTween<T>::Setter setter, T end, float duration)
    {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        TweenManager::Instance().Add(tween);
        return tween;
    }

    static SequencePtr NewSequence();
    // Runs the callback once after the delay (a sequence of an interval and a callback).
    static TweenPtr DelayedCall(float seconds, TweenCallback callback, bool unscaledTime = false);

    // Kills the top-level tweens of a target; returns how many.
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const void* target);
};
} // namespace Engine
