#pragma once

#include "Engine/Core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Platform
{
// Delayed calls of the simulated ad networks, on the main thread and the engine's unscaled
// clock (so a stepped test clock drives them). A call runs at the earliest in the frame after
// it was scheduled, never inside the call that scheduled it. An engine reset (which destroys
// the runner object) drops what was pending: those calls belonged to the run that ended.
class SimulationScheduler
{
public:
    SimulationScheduler();
    ~SimulationScheduler();
    SimulationScheduler(const SimulationScheduler&) = delete;
    SimulationScheduler& operator=(const SimulationScheduler&) = delete;

    void Schedule(double delaySeconds, std::function<void()> action);
    // Runs the calls that are due, in the order of their due time, then of scheduling.
    void RunDue();
    size_t PendingCount() const;
    void Clear();

    struct Queue;

private:
    void EnsureRunner();

    std::shared_ptr<Queue> _queue;
    Engine::Handle<Engine::GameObject> _runner;
    bool _hadRunner = false;
};
} // namespace Platform
