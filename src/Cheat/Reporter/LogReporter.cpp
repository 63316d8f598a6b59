/*
 * Owns a log console and paints it in a GUI window that is visible while the console itself counts
 * as shown, a state the key flips.
 */
#include "Cheat/Reporter/LogReporter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Gui/GuiLayer.h"
#include "Platform/LogConsole/LogConsole.h"
#include "VornDebugger/LogConsoleWindow.h"

LogReporter::LogReporter() : _console(std::make_unique<Platform::LogConsole>()) {}

bool LogReporter::IsShown() const
{
    return _console->IsShown();
}

void LogReporter::Toggle()
{
    if (IsShown())
        _console->Hide();
    else
        _console->Show();
}

void LogReporter::Awake()
{
    MonoSingletonBase::Awake();
    GetGameObject()->SetName(ObjectName);
    _guiWindow = Engine::GuiLayer::AddWindow(
        [this] { Vorn::Debug::PaintLogConsoleWindow(*_console, ObjectName, false); },
        [this] { return IsShown(); });
}

void LogReporter::Update()
{
    if (Engine::Input::GetKeyDown(ToggleKey))
        Toggle();
}

LogReporter::~LogReporter()
{
    // The window's callbacks capture this and use the console, so it is removed before the console
    // is destroyed.
    Engine::GuiLayer::RemoveWindow(_guiWindow);
}
