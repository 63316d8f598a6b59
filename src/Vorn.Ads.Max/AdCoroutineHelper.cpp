/*
 * Runs delayed callbacks as routines on one lazily made, persistent helper object. Instance finds
 * or makes the helper, and the two StartDelayed methods start a small routine on it that waits and
 * then calls back.
 */
#include "Vorn.Ads.Max/AdCoroutineHelper.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

namespace Vorn::Ads::Max
{
namespace
{
Engine::Handle<AdCoroutineHelper>& Current()
{
    static Engine::Handle<AdCoroutineHelper> helper;
    return helper;
}

// Both parameters are taken by value so that they live in the routine's own frame; a reference
// could dangle once the caller has returned during the wait.
Engine::Routine Delayed(float seconds, std::function<void()> callback)
{
    co_await Engine::WaitForSeconds{seconds};
    // Calling an empty std::function would throw, so an empty callback only waits.
    if (callback)
        callback();
}

Engine::Routine DelayedRealtime(float seconds, std::function<void()> callback)
{
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (callback)
        callback();
}
} // namespace

AdCoroutineHelper& AdCoroutineHelper::Instance()
{
    Engine::Handle<AdCoroutineHelper>& current = Current();
    if (AdCoroutineHelper* helper = current.Get())
        return *helper;
    // An engine reset destroys the object; the next use makes it again.
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    AdCoroutineHelper* helper = object->AddComponent<AdCoroutineHelper>();
    current = Engine::MakeHandle(helper);
    return *helper;
}

Engine::RoutineHandle AdCoroutineHelper::StartDelayed(float seconds, std::function<void()> callback)
{
    return StartRoutine(Delayed(seconds, std::move(callback)));
}

Engine::RoutineHandle AdCoroutineHelper::StartDelayedRealtime(float seconds, std::function<void()> callback)
{
    return StartRoutine(DelayedRealtime(seconds, std::move(callback)));
}
} // namespace Vorn::Ads::Max
