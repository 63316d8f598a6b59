#pragma once

#include "Vorn.Runtime/Utils/CoroutineHelper.h"
#include "VornFramework/Singleton/MonoSingleton.h"

#include <functional>

namespace VornFramework
{
// The game's persistent routine host (kept across scene loads). Its delayed calls run on the
// SDK's routine host in seconds of scaled game time; the whole-number form counts seconds too.
class CoroutineUtil : public MonoSingleton<CoroutineUtil>
{
public:
    using Callback = std::function<void()>;

    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewGameObject}; }

    Engine::RoutineHandle Begin(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    // Also stops the delayed calls, which run on the SDK's host: the handle is all a caller has.
    void Stop(const Engine::RoutineHandle& handle)
    {
        StopRoutine(handle);
        if (Vorn::CoroutineHelper::InstanceExists())
            Vorn::CoroutineHelper::Instance()->Stop(handle);
    }

    Engine::RoutineHandle StartDelayed(float seconds, Callback callback)
    {
        return Helper()->StartDelayed(seconds, std::move(callback));
    }
    Engine::RoutineHandle StartDelayed(Engine::WaitForSeconds wait, Callback callback)
    {
        return Helper()->StartDelayed(wait, std::move(callback));
    }
    // 8 waits 8 seconds, not 8 frames.
    Engine::RoutineHandle StartDelayed(int seconds, Callback callback)
    {
        return StartDelayed(static_cast<float>(seconds), std::move(callback));
    }

private:
    static Vorn::CoroutineHelper* Helper() { return Vorn::CoroutineHelper::Instance(); }
};
} // namespace VornFramework
