/*
 * Runs the in-game cheat menu: it collects tasks by window and category, shows at most one panel
 * per window name under a shared root object, and runs the tasks' actions. Initialize builds the
 * root and lets CheatHandler register its categories, which add their tasks through AddTask.
 * ShowWindow pairs a panel with its UI object, and CloseWindow takes the pair apart again. Closing
 * goes through a queue that is held back while an action runs, so an action can close the very
 * window it was started from. Reset returns the state to that of a fresh run.
 */
#include "Cheat/CheatController.h"

#include "Cheat/CheatHandler.h"
#include "Cheat/CheatWindowData.h"
#include "Cheat/CheatWindowUIBase.h"
#include "Cheat/ICheatCategory.h"
#include "Cheat/MainCategory_Time.h"
#include "Cheat/Reporter/LogReporter.h"
#include "Cheat/View/CheatOpenButton.h"
#include "Cheat/View/CheatTemplates.h"
#include "Cheat/View/CheatWindowView.h"
#include "Engine/Core/GameObject.h"
#include "GameServices/VornSDKService.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <exception>

namespace
{
constexpr const char* TAG = "Cheat";

// Asked anew at each entry point instead of being stored, so cheats that are switched on during a
// run take effect at the next call.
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
    // With cheats off the flag stays false, so a later call, such as the one from the developer
    // tools starter in GameBoot, can still do the work.
    if (!CheatEnabled() || _logReporterCreated)
        return;
    _logReporterCreated = true;
    // The stored clock offset holds from the start, before the events read the clock.
    VornFramework::MainCategory_Time::ApplyStoredOffset();
    if (LogReporter::Instance() != nullptr)
        Vorn::Log::I(TAG, "the in-game log viewer \"Reporter\" is ready: F12 opens and closes it");
}

void CheatController::Initialize()
{
    if (_initialized || !CheatEnabled())
        return;
    // Set before the categories are built, so a nested Initialize during CheatHandler::Init
    // returns at once instead of registering everything twice.
    _initialized = true;
    // The result is not checked: the tasks are registered even without a root, and ShowWindow
    // tries to build one again.
    InitCheatRoot();
    _categories = VornFramework::CheatHandler::Init(*this);
}

Engine::GameObject* CheatController::InitCheatRoot()
{
    // The handle tests false once its object is destroyed, so a lost root is rebuilt on the next
    // call.
    if (_cheatRoot)
        return _cheatRoot.Get();
    Engine::GameObject* root = VornFramework::InstantiateCheatTemplate(CheatRootPath, nullptr);
    if (root == nullptr)
        return nullptr;
    if (root->GetComponentInChildren<VornFramework::CheatOpenButton>(true) == nullptr)
    {
        Vorn::Log::E(TAG, "the cheat menu's template \"{0}\" has no open button", CheatRootPath);
        Engine::GameObject::Destroy(root);
        return nullptr;
    }
    // The root is created while scenes are still being loaded and has to outlast them; the window
    // panels are its children.
    Engine::GameObject::DontDestroyOnLoad(root);
    _cheatRoot = root->GetHandle();
    return root;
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
    if (!CheatEnabled())
        return;
    // An entry alone does not mean the window is open; its panel must still exist. A second call
    // for an open window changes nothing.
    if (auto open = _windowPanelDict.find(windowName); open != _windowPanelDict.end())
    {
        if (open->second.panel)
            return;
        // Its object went with the rest of the engine's objects: the window is not open any more.
        _windowPanelDict.erase(open);
    }
    const char* templateName = windowName == MainWindowName    ? MainPanelCheatPath
                               : windowName == LevelWindowName ? LevelWindowCheatPath
                                                               : nullptr;
    // Just the main and level windows have a template. Any other name shows nothing, though
    // AddTask accepts tasks for it.
    if (templateName == nullptr)
        return;
    Engine::GameObject* root = InitCheatRoot();
    if (root == nullptr)
        return;
    Engine::GameObject* panel = VornFramework::InstantiateCheatTemplate(templateName, root);
    if (panel == nullptr)
        return;
    auto* view = panel->GetComponent<VornFramework::CheatWindowView>();
    if (view == nullptr)
    {
        Vorn::Log::E(TAG, "the cheat menu's template \"{0}\" has no window view", templateName);
        Engine::GameObject::Destroy(panel);
        return;
    }
    std::shared_ptr<CheatWindowUIBase> ui = view->CreateWindowUI();
    // Stored before InitWindow, so code running inside it already finds this window open and does
    // not create a second panel.
    _windowPanelDict[windowName] = {ui, panel->GetHandle()};
    ui->InitWindow(windowName);
}

void CheatController::CloseWindow(const std::string& windowName)
{
    // The name is captured by value because the work may run after the caller's string is gone.
    // Called from a button's action, the close waits until that action has returned; called
    // outside one, it is done before CloseWindow returns.
    Defer(
        [this, windowName]
        {
            auto open = _windowPanelDict.find(windowName);
            if (open == _windowPanelDict.end())
                return;
            // Others may still hold the UI object through GetOpenWindow, so it is cut off from its
            // drawer before the panel is destroyed.
            open->second.ui->SetDrawer(nullptr);
            if (Engine::GameObject* panel = open->second.panel.Get())
                Engine::GameObject::Destroy(panel);
            _windowPanelDict.erase(open);
        });
}

std::shared_ptr<CheatWindowUIBase> CheatController::GetOpenWindow(const std::string& windowName) const
{
    auto found = _windowPanelDict.find(windowName);
    return found == _windowPanelDict.end() || !found->second.panel ? nullptr : found->second.ui;
}

Engine::GameObject* CheatController::GetOpenPanel(const std::string& windowName) const
{
    auto found = _windowPanelDict.find(windowName);
    return found == _windowPanelDict.end() ? nullptr : found->second.panel.Get();
}

void CheatController::Reset()
{
    // Only the links to the drawers are cut here; the panels and the root are not destroyed by
    // this method, just forgotten.
    for (auto& [name, open] : _windowPanelDict)
        open.ui->SetDrawer(nullptr);
    _windowPanelDict.clear();
    _cheatRoot.Reset();
    _deferred.clear();
    _windowDict.clear();
    _categories.clear();
    _initialized = false;
    _logReporterCreated = false;
    // A new run reads its own stored clock offset and starts each window on its first category.
    CheatWindowUIBase::ForgetSavedCategories();
    VornFramework::MainCategory_Time::ForgetOffset();
    VornFramework::TimeUtil::CHEAT_TIME_OFFSET = 0;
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

// Creates the window's data on first use, so tasks can be added before the window is ever shown.
// The map holds pointers, so a returned reference stays valid as more windows are added, until
// Reset.
CheatWindowData& CheatController::GetWindow(const std::string& windowName)
{
    std::unique_ptr<CheatWindowData>& window = _windowDict[windowName];
    if (!window)
        window = std::make_unique<CheatWindowData>(windowName);
    return *window;
}

void CheatController::RunAction(const std::function<void()>& action)
{
    // Counts nested actions: if one action runs another, the depth goes 1, 2, 1, 0, and deferred
    // work starts only at 0. Both catch blocks swallow the exception, so the count always comes
    // back down.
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
        // Taken out of the queue before it runs, because RunAction calls RunDeferred again when
        // the depth returns to 0. With A and B queued, A's RunAction already runs B in that nested
        // call, and this loop then finds the queue empty. Left at the front, A would run again.
        std::function<void()> work = std::move(_deferred.front());
        _deferred.pop_front();
        RunAction(work);
    }
}
