#pragma once

#include "Engine/UI/Input.h"
#include "VornFramework/Singleton/MonoSingleton.h"

#include <memory>

namespace Platform
{
class LogConsole;
}

// The in-game log viewer of developer mode: the engine log since it was created, with a search
// field and no command line, in a GUI window that ToggleKey opens and closes. Kept for the process.
class LogReporter : public VornFramework::MonoSingleton<LogReporter>
{
public:
    static constexpr const char* ObjectName = "Reporter";
    static constexpr Engine::EKeyCode ToggleKey = Engine::EKeyCode::F12;

    static VornFramework::MonoSingletonAttribute SingletonAttribute()
    {
        return {VornFramework::EMonoSingletonType::CreateOnNewGameObject};
    }

    LogReporter();
    // The GUI window goes with the object, however the object goes.
    ~LogReporter() override;

    bool IsShown() const;
    void Toggle();
    // What the window shows.
    Platform::LogConsole& Console() { return *_console; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<Platform::LogConsole> _console;
    int _guiWindow = 0;
};
