#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Routine.h"

#include <functional>
#include <string_view>

namespace Vorn
{
// Delayed calls run as routines on a given behaviour (they stop with it), and small text tests.
class EngineExtensions
{
public:
    using Callback = std::function<void()>;

    // After that many seconds of scaled game time.
    static Engine::RoutineHandle StartDelayed(Engine::Behaviour* host, float seconds, Callback callback);
    static Engine::RoutineHandle StartDelayed(Engine::Behaviour* host, Engine::WaitForSeconds wait,
                                              Callback callback);
    static Engine::RoutineHandle StartDelayed(Engine::Behaviour* host, Engine::WaitForSecondsRealtime wait,
                                              Callback callback);
    // After that many frames: 0 or less at once, 1 on the next frame.
    static Engine::RoutineHandle StartDelayed(Engine::Behaviour* host, int frames, Callback callback);

    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
};
} // namespace Vorn
