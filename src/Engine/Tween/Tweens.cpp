/*
 * Creates sequences, forwards kills and queries to the shared TweenManager, and ties tweens to the
 * life of engine objects.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Object.h"
#include "Engine/Debug.h"

#include <string>

namespace Engine
{
SequencePtr Tweens::NewSequence()
{
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Instance().Add(sequence);
    return sequence;
}

// Steps are appended after the sequence is registered, which works because Add only lists a tween
// and does not advance it.
TweenPtr Tweens::DelayedCall(float seconds, TweenCallback callback, bool unscaledTime)
{
    auto sequence = NewSequence();
    sequence->AppendInterval(seconds);
    sequence->AppendCallback(std::move(callback));
    sequence->SetUpdate(unscaledTime);
    return sequence;
}

// A component pointer picks this overload over the void one, so it is converted to the Object
// address that Bind stored. Passed as void*, the address could differ under multiple inheritance
// and match nothing.
int Tweens::Kill(const Object* target, bool complete)
{
    return TweenManager::Instance().KillByTarget(target, complete);
}

int Tweens::Kill(const void* target, bool complete)
{
    return TweenManager::Instance().KillByTarget(target, complete);
}

bool Tweens::IsTweening(const Object* target)
{
    return TweenManager::Instance().IsTweening(target);
}

bool Tweens::IsTweening(const void* target)
{
    return TweenManager::Instance().IsTweening(target);
}

void Tweens::Bind(Tween& tween, const Object* object, const char* what)
{
    if (object == nullptr)
    {
        Debug::LogWarning(std::string("[Tween] ") + what + ": no target object");
        // A check that is always false makes Update drop the tween before its getter can read
        // through the null pointer.
        tween.SetTarget(nullptr, [] { return false; });
        return;
    }
    // The check asks the captured token, not the object, so it can still answer after the object
    // is destroyed.
    tween.SetTarget(object, [token = object->AliveToken()] { return token->alive; });
}
} // namespace Engine
