#pragma once

#include "Engine/Debug.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Platform
{
// The in-game log console: the engine log kept in a ring of the last Capacity lines (lines come
// from any thread), narrowed by a search text, and a command line that runs only the commands
// registered here, each with a fixed count of 0 to 3 whitespace-separated arguments; nothing
// typed ever reaches a shell. What a window draws of it is its business; this holds the state.
class LogConsole
{
public:
    static constexpr size_t Capacity = 2000;
    static constexpr int MaxArguments = 3;

    struct Entry
    {
        Engine::ELogType type;
        std::string text;
    };
    using Command = std::function<void(const std::vector<std::string>& arguments)>;

    LogConsole();
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    void Show();
    void Hide();
    bool IsShown() const;

    void SetSearchText(const std::string& text);
    std::string SearchText() const;
    // The kept lines that contain the search text, oldest first.
    std::vector<Entry> VisibleEntries() const;
    void Clear();

    // The system, the video driver and the engine's state, as console lines.
    void PrintSystemInfo();

    // False (nothing stored) for an empty name, a name with spaces or more than MaxArguments.
    bool AddCommand(const std::string& name, const std::string& description, int argumentCount,
                    Command action);
    // Runs a typed line: an unknown command or a wrong count of arguments prints a usage line and
    // runs nothing. "help" lists the commands. What a command throws is printed.
    void Run(const std::string& line);

private:
    struct Registered
    {
        std::string description;
        int argumentCount = 0;
        Command action;
    };

    void Append(Engine::ELogType type, std::string text);
    void Print(const std::string& text);

    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    std::string _search;
    bool _shown = false;
    std::map<std::string, Registered> _commands;
    int _listener = 0;
};
} // namespace Platform
