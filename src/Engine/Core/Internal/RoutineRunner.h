#pragma once

// Internal to the object core: the scheduler behind Behaviour::StartRoutine.

#include "Engine/Core/Routine.h"

#include <cstdint>

namespace Engine
{
class Behaviour;

namespace Detail
{
RoutineHandle StartRoutine(Behaviour& host, Routine routine);
void StopRoutine(const Behaviour& host, int64_t id);
void StopAllRoutines(const Behaviour& host);
bool IsRoutineRunning(int64_t id);
// Resumes every routine whose wait is over (once per frame, after Update).
void RunRoutinePass();
size_t RunningRoutineCount();
void ResetRoutines();
} // namespace Detail
} // namespace Engine
