#pragma once

#include "Vorn.Runtime/Utils/Singleton.h"

// The developer tools' entry points the game calls. Each does nothing unless developer mode is on;
// the log viewer, the cheat menu and its windows come with the developer tools, so in developer
// mode they say so once.
class CheatController : public Vorn::Singleton<CheatController>
{
public:
    void InitLogReporter();
    void Initialize();
    void ShowLevelWindow();

    bool IsLogReporterCreated() const { return _logReporterCreated; }
    bool IsInitialized() const { return _initialized; }

private:
    friend class Vorn::Singleton<CheatController>;
    CheatController() = default;

    bool _logReporterCreated = false;
    bool _initialized = false;
};
