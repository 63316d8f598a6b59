#pragma once

namespace Vorn
{
enum class UpdaterState
{
    Prepare = 0,
    Running = 1,
    Pause = 2,
    Kill = 3,
};

// Work the facade runs once per frame while its state is Running; Kill removes it at the end of
// the frame.
class IUpdater
{
public:
    virtual ~IUpdater() = default;
    virtual UpdaterState State() const = 0;
    virtual void Start() = 0;
    virtual void OnUpdate() = 0;
};
} // namespace Vorn
