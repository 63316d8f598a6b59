#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Routine.h"

#include <functional>

namespace Vorn::Ads::Max
{
// Hosts the ad layer's waiting routines on its own object, "__ads_coroutine_helper__", made on
// first use and kept across scene loads.
class AdCoroutineHelper : public Engine::Behaviour
{
public:
    static constexpr const char* ObjectName = "__ads_coroutine_helper__";

    static AdCoroutineHelper& Instance();

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    // After that many seconds of scaled game time.
    Engine::RoutineHandle StartDelayed(float seconds, std::function<void()> callback);
    // After that many seconds of real time (the time scale does not stretch it).
    Engine::RoutineHandle StartDelayedRealtime(float seconds, std::function<void()> callback);
};
} // namespace Vorn::Ads::Max
