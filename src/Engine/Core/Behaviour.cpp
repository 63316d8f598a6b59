/*
 * Forwards enabling and routine calls to the lifecycle and routine code in Detail, which needs to
 * hear of each change and of the destruction.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/Internal/RoutineRunner.h"

namespace Engine
{
Behaviour::Behaviour()
{
    _isBehaviour = true;
}

Behaviour::~Behaviour()
{
    Detail::ForgetBehaviour(*this);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    // Stored first, so the refresh sees the new value.
    _enabled = enabled;
    Detail::RefreshBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return Detail::StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine)
{
    // A handle that is not valid is ignored.
    if (routine.IsValid())
        Detail::StopRoutine(*this, routine.Id());
}

void Behaviour::StopAllRoutines()
{
    Detail::StopAllRoutines(*this);
}
} // namespace Engine
