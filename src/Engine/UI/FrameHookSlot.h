#pragma once

#include "Engine/Core/Application.h"

#include <functional>
#include <memory>

namespace Engine
{
// One frame hook of a subsystem that may be installed again after Application::Reset, which
// drops every hook and restarts hook ids (so an old id may name someone else's hook). Rather
// than removing the old hook, a new Install retires it: only the latest one runs.
class FrameHookSlot
{
public:
    void Install(EFramePhase phase, std::function<void()> hook)
    {
        const int mine = ++*_generation;
        Application::AddFrameHook(phase,
                                  [generation = _generation, mine, hook = std::move(hook)]
                                  {
                                      if (*generation == mine)
                                      {
                                          hook();
                                      }
                                  });
    }

private:
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};
} // namespace Engine
