#pragma once

#include <cstddef>
#include <functional>

namespace Engine
{
// The one way for other threads to reach the game: actions posted here run on the main thread,
// in posting order, when the frame loop drains the queue (once per frame, before Update).
// Actions posted while draining run on the next frame.
class MainThreadQueue
{
public:
    static void Post(std::function<void()> action);
    // Runs what was posted up to now; each action inside a guard that logs what it throws.
    static void Drain();
    static size_t PendingCount();
    static void Clear();
};
} // namespace Engine
