#pragma once

#include "Platform/LogConsole/LogConsole.h"

#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Debug
{
// The SDK's handle on the in-game log console: shows it, registers commands (with no parameter
// or with one to three typed ones, read from the typed line), sets its search text, prints the
// system information and clears it. One console for the process, created on first use. Main
// thread only.
class VornDebugConsole
{
public:
    static constexpr const char* ObjectName = "__ingame_debug_console__";

    static VornDebugConsole& Instance();

    bool IsConsoleActive() const;
    void ShowConsole();
    void AddCommand(const std::string& command, const std::string& description, std::function<void()> action);
    template <class T1>
    void AddCommand(const std::string& command, const std::string& description,
                    std::function<void(T1)> action)
    {
        Register(command, description, 1,
                 [action = std::move(action)](const std::vector<std::string>& arguments)
                 { action(Read<T1>(arguments, 0)); });
    }
    template <class T1, class T2>
    void AddCommand(const std::string& command, const std::string& description,
                    std::function<void(T1, T2)> action)
    {
        Register(command, description, 2,
                 [action = std::move(action)](const std::vector<std::string>& arguments)
                 { action(Read<T1>(arguments, 0), Read<T2>(arguments, 1)); });
    }
    template <class T1, class T2, class T3>
    void AddCommand(const std::string& command, const std::string& description,
                    std::function<void(T1, T2, T3)> action)
    {
        Register(command, description, 3,
                 [action = std::move(action)](const std::vector<std::string>& arguments)
                 { action(Read<T1>(arguments, 0), Read<T2>(arguments, 1), Read<T3>(arguments, 2)); });
    }
    void SetSearchKeyword(const std::string& filter);
    void PrintSystemInfo();
    void ClearLogs();

    // What a window draws; nothing when the console could not start.
    Platform::LogConsole* Console() const { return _console.get(); }

    // Tests: the console is dropped; the next Instance starts anew.
    static void Reset();

    ~VornDebugConsole();

private:
    VornDebugConsole();
    void Register(const std::string& command, const std::string& description, int count,
                  Platform::LogConsole::Command action);

    // A typed argument; one that does not read as T stops the command with the reason.
    template <class T> static T Read(const std::vector<std::string>& arguments, size_t index)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::string>)
            return arguments.at(index);
        else
        {
            std::istringstream in(arguments.at(index));
            std::remove_cvref_t<T> value{};
            if (!(in >> value) || !in.eof())
                throw std::invalid_argument("argument " + std::to_string(index + 1) + " \"" +
                                            arguments.at(index) + "\" is not of its type");
            return value;
        }
    }

    // The console's window, drawn by the GUI layer while the console is shown.
    void Paint();

    std::unique_ptr<Platform::LogConsole> _console;
    int _guiWindow = 0;
};
} // namespace Vorn::Debug
