#pragma once

#include "Engine/Core/Application.h"

#include <chrono>
#include <functional>
#include <thread>

namespace TestSupport
{
// Frames without game time passing, until done() or the wall-clock bound: for work that finishes
// on other threads (loopback I/O, platform threads) and posts back to the main thread.
inline bool PumpFrames(const std::function<bool()>& done, double wallSeconds = 5.0)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (true)
    {
        Engine::Application::Tick(0.0f);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
} // namespace TestSupport
