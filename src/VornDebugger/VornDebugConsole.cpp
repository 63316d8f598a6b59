#include "VornDebugger/VornDebugConsole.h"

#include "Engine/Debug.h"
#include "Engine/Gui/GuiLayer.h"

namespace Vorn::Debug
{
namespace
{
std::unique_ptr<VornDebugConsole> gInstance;
} // namespace

VornDebugConsole& VornDebugConsole::Instance()
{
    if (!gInstance)
        gInstance.reset(new VornDebugConsole());
    return *gInstance;
}

void VornDebugConsole::Reset()
{
    gInstance.reset();
}

VornDebugConsole::VornDebugConsole() : _console(std::make_unique<Platform::LogConsole>())
{
    _guiWindow = Engine::GuiLayer::AddWindow([this] { Paint(); }, [this] { return IsConsoleActive(); });
}

VornDebugConsole::~VornDebugConsole()
{
    Engine::GuiLayer::RemoveWindow(_guiWindow);
}

bool VornDebugConsole::IsConsoleActive() const
{
    return _console && _console->IsShown();
}

void VornDebugConsole::ShowConsole()
{
    if (_console)
        _console->Show();
}

void VornDebugConsole::Register(const std::string& command, const std::string& description, int count,
                                Platform::LogConsole::Command action)
{
    if (!_console)
        return;
    if (!_console->AddCommand(command, description, count, std::move(action)))
        Engine::Debug::LogWarning("[Console] --- command \"" + command + "\" is not a console command");
}

void VornDebugConsole::AddCommand(const std::string& command, const std::string& description,
                                  std::function<void()> action)
{
    Register(command, description, 0,
             [action = std::move(action)](const std::vector<std::string>&) { action(); });
}

void VornDebugConsole::SetSearchKeyword(const std::string& filter)
{
    if (!_console)
    {
        Engine::Debug::LogWarning("Can not find <searchInput> on Console!!");
        return;
    }
    _console->SetSearchText(filter);
}

void VornDebugConsole::PrintSystemInfo()
{
    if (!_console)
        return;
    if (!IsConsoleActive())
        ShowConsole();
    _console->PrintSystemInfo();
}

void VornDebugConsole::ClearLogs()
{
    if (_console)
        _console->Clear();
}
} // namespace Vorn::Debug
