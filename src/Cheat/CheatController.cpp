#include "Cheat/CheatController.h"

#include "Cheat/CheatHandler.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Cheat/ICheatCategory.h"
#include "Cheat/MainCategory_Time.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>

namespace
{
constexpr const char* TAG = "Cheat";

bool CheatEnabled()
{
    return VornFramework::VornSDKService::IsCheatEnabled();
}
} // namespace

using VornFramework::CheatWindowData;

CheatController::CheatController() = default;
CheatController::~CheatController() = default;

void CheatController::InitLogReporter()
{
    if (!CheatEnabled() || _logReporterCreated)
        return;
    _logReporterCreated = true;
    // The stored clock offset holds from the start, before the events read the clock.
    VornFramework::MainCategory_Time::ApplyStoredOffset();
    Vorn::Log::I(TAG, "the in-game log viewer \"Reporter\" comes with the developer tools");
}

void CheatController::Initialize()
{
    if (_initialized || !CheatEnabled())
        return;
    _initialized = true;
    _categories = VornFramework::CheatHandler::Init(*this);
}

void CheatController::ShowMainWindow()
{
    ShowWindow(MainWindowName);
}

void CheatController::ShowLevelWindow()
{
    if (CheatEnabled())
        ShowWindow(LevelWindowName);
}

void CheatController::ShowWindow(const std::string& windowName)
{
    if (!CheatEnabled() || _windowPanelDict.count(windowName) != 0)
        return;
    std::shared_ptr<CheatWindowUIBase> view;
    if (windowName == MainWindowName)
        view = std::make_shared<VornFramework::MainWindowUI>();
    else if (windowName == LevelWindowName)
        view = std::make_shared<VornFramework::LevelWindow>();
    else
        return;
    _windowPanelDict[windowName] = view;
    view->InitWindow(windowName);
}

void CheatController::CloseWindow(const std::string& windowName)
{
    Defer([this, windowName] { _windowPanelDict.erase(windowName); });
}

std::shared_ptr<CheatWindowUIBase> CheatController::GetOpenWindow(const std::string& windowName) const
{
    auto found = _windowPanelDict.find(windowName);
    return found == _windowPanelDict.end() ? nullptr : found->second;
}

CheatTask& CheatController::AddMainTask(const std::string& category, const std::string& taskTitle)
{
    return AddTask(MainWindowName, category, taskTitle);
}

CheatTask& CheatController::AddTask(const std::string& windowName, const std::string& category,
                                    const std::string& taskTitle)
{
    return GetWindow(windowName).AddTask(category, taskTitle);
}

CheatWindowData& CheatController::GetWindow(const std::string& windowName)
{
    std::unique_ptr<CheatWindowData>& window = _windowDict[windowName];
    if (!window)
        window = std::make_unique<CheatWindowData>(windowName);
    return *window;
}

void CheatController::RunAction(const std::function<void()>& action)
{
    ++_actionDepth;
    try
    {
        action();
    }
    catch (const std::exception& e)
    {
        Vorn::Log::E(TAG, "a cheat action failed: {0}", e.what());
    }
    catch (...)
    {
        Vorn::Log::E(TAG, "a cheat action failed");
    }
    --_actionDepth;
    if (_actionDepth == 0)
        RunDeferred();
}

void CheatController::Defer(std::function<void()> work)
{
    _deferred.push_back(std::move(work));
    if (_actionDepth == 0)
        RunDeferred();
}

void CheatController::RunDeferred()
{
    // Deferred work may defer more; it all runs here, each item once, outside any action.
    while (!_deferred.empty())
    {
        std::function<void()> work = std::move(_deferred.front());
        _deferred.pop_front();
        RunAction(work);
    }
}
