#pragma once

#include "Engine/Core/Handle.h"
#include "Vorn.Runtime/Utils/Singleton.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheatTask;
class CheatWindowUIBase;

namespace Engine
{
class GameObject;
}

namespace VornFramework
{
class CheatWindowData;
class ICheatCategory;
} // namespace VornFramework

// The developer tools' entry points the game calls, and the registry of the cheat windows: each
// window holds its categories, each category its titled rows. Everything does nothing unless
// developer mode is on.
class CheatController : public Vorn::Singleton<CheatController>
{
public:
    static constexpr const char* MainWindowName = "Main";
    static constexpr const char* LevelWindowName = "Level";
    // The packaged templates (under the assets' "Resources" folder).
    static constexpr const char* MainPanelCheatPath = "MainWindowPortrait";
    static constexpr const char* LevelWindowCheatPath = "LevelWindow";
    static constexpr const char* CheatRootPath = "CheatRoot";

    ~CheatController() override;

    void InitLogReporter();
    // Builds the open button and the six categories of the Main window, once per process.
    void Initialize();
    // The root with the open button, kept across scenes; it holds the windows. A missing
    // template leaves it null (logged) and is tried again at the next call.
    Engine::GameObject* InitCheatRoot();
    Engine::GameObject* CheatRoot() const { return _cheatRoot.Get(); }
    void ShowMainWindow();
    void ShowLevelWindow();
    // Opens "Main" or "Level" unless it is open already; any other name does nothing.
    void ShowWindow(const std::string& windowName);
    // Asked inside a control's action, the window goes once that action has returned.
    void CloseWindow(const std::string& windowName);
    // The view of an open window, or null.
    std::shared_ptr<CheatWindowUIBase> GetOpenWindow(const std::string& windowName) const;
    // The object drawing an open window, or null.
    Engine::GameObject* GetOpenPanel(const std::string& windowName) const;

    CheatTask& AddMainTask(const std::string& category, const std::string& taskTitle);
    CheatTask& AddTask(const std::string& windowName, const std::string& category,
                       const std::string& taskTitle);
    VornFramework::CheatWindowData& GetWindow(const std::string& windowName);

    // Runs a control's action inside a guard that logs what it throws; whatever the action
    // deferred (a close, a rebuild, a category switch) runs after it has returned.
    void RunAction(const std::function<void()>& action);
    // Runs now, or after the running action when there is one.
    void Defer(std::function<void()> work);

    bool IsLogReporterCreated() const { return _logReporterCreated; }
    bool IsInitialized() const { return _initialized; }
    // A new run of the game in the same process (the tests) starts the menu afresh.
    void Reset();

private:
    friend class Vorn::Singleton<CheatController>;
    CheatController();

    struct OpenWindow
    {
        std::shared_ptr<CheatWindowUIBase> ui;
        Engine::Handle<Engine::GameObject> panel;
    };

    void RunDeferred();

    bool _logReporterCreated = false;
    bool _initialized = false;
    int _actionDepth = 0;
    std::deque<std::function<void()>> _deferred;
    std::map<std::string, std::unique_ptr<VornFramework::CheatWindowData>> _windowDict;
    Engine::Handle<Engine::GameObject> _cheatRoot;
    std::map<std::string, OpenWindow> _windowPanelDict;
    std::vector<std::unique_ptr<VornFramework::ICheatCategory>> _categories;
};
