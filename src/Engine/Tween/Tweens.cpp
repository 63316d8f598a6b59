#include "Engine/Tween/Tweens.h"

namespace Engine
{
SequencePtr Tweens::NewSequence()
{
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

TweenPtr Tweens::DelayedCall(float seconds, TweenCallback callback, bool unscaledTime)
{
    auto sequence = NewSequence();
    sequence->AppendInterval(seconds);
    sequence->AppendCallback(std::move(callback));
    sequence->SetUpdate(unscaledTime);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete)
{
    return TweenManager::Instance().KillByTarget(target, complete);
}

bool Tweens::IsTweening(const void* target)
{
    return TweenManager::Instance().IsTweening(target);
}
} // namespace Engine
