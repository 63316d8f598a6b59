#include "Cheat/CheatController.h"

#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Log/Log.h"

namespace
{
constexpr const char* TAG = "Cheat";
}

void CheatController::InitLogReporter()
{
    if (!VornFramework::VornSDKService::IsCheatEnabled() || _logReporterCreated)
        return;
    _logReporterCreated = true;
    Vorn::Log::I(TAG, "the in-game log viewer \"Reporter\" comes with the developer tools");
}

void CheatController::Initialize()
{
    if (_initialized || !VornFramework::VornSDKService::IsCheatEnabled())
        return;
    _initialized = true;
    Vorn::Log::I(TAG, "the cheat menu \"CheatRoot\" comes with the developer tools");
}

void CheatController::ShowLevelWindow()
{
    if (!VornFramework::VornSDKService::IsCheatEnabled())
        return;
    Vorn::Log::I(TAG, "the developer window \"Level\" comes with the developer tools");
}
