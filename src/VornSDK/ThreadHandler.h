#pragma once

#include "VornSDK/IUpdater.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Vorn
{
// The facade's main-thread action queue: any thread appends, the frame loop drains. An action
// posted during the drain (also by an action of it) runs in the same frame.
class ThreadHandler final : public IUpdater
{
public:
    UpdaterState State() const override { return _state; }
    void Start() override { _state = UpdaterState::Running; }
    // A null action is ignored.
    void AddAction(std::function<void()> action);
    // An action that throws is logged and ends this frame's drain; the rest run next frame.
    void OnUpdate() override;
    size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
    UpdaterState _state = UpdaterState::Prepare;
};
} // namespace Vorn
