/*
 * Offers one shared object on which routines can be started and stopped, and passes delayed calls
 * on to EngineExtensions with this object as the host.
 */
#pragma once

#include "Vorn.Runtime/Utils/EngineExtensions.h"
#include "Vorn.Runtime/Utils/MonoSingleton.h"

namespace Vorn
{
// The SDK's persistent routine host (a new object kept across scene loads) for delayed calls.
class CoroutineHelper : public MonoSingleton<CoroutineHelper>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewGameObject}; }

    Engine::RoutineHandle Begin(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void Stop(const Engine::RoutineHandle& handle) { StopRoutine(handle); }

    Engine::RoutineHandle StartDelayed(float seconds, EngineExtensions::Callback callback)
    {
        return EngineExtensions::StartDelayed(this, seconds, std::move(callback));
    }
    Engine::RoutineHandle StartDelayed(Engine::WaitForSeconds wait, EngineExtensions::Callback callback)
    {
        return EngineExtensions::StartDelayed(this, wait, std::move(callback));
    }
    Engine::RoutineHandle StartDelayed(Engine::WaitForSecondsRealtime wait,
                                       EngineExtensions::Callback callback)
    {
        return EngineExtensions::StartDelayed(this, wait, std::move(callback));
    }
    // Has a name of its own because StartDelayed(2, callback) on this class means 2 seconds: the
    // int would convert to float. Here frames must stay an int, since its type picks the frame
    // overload of EngineExtensions::StartDelayed.
    Engine::RoutineHandle StartDelayedWithFrame(int frames, EngineExtensions::Callback callback)
    {
        return EngineExtensions::StartDelayed(this, frames, std::move(callback));
    }
};
} // namespace Vorn
