/*
 * Collects engine log messages and the console's own output in one bounded list, and runs typed
 * lines against a table of registered commands. Both engine messages and Print go through Append,
 * which drops the oldest entries. The mutex guards the entries, the search text, the shown flag
 * and the commands. It is not recursive, so Run copies what it needs under the lock and lets go of
 * it before printing or calling a command.
 */
#include "Platform/LogConsole/LogConsole.h"

#include <SDL2/SDL.h>
#include <exception>
#include <fmt/format.h>
#include <sstream>
#include <sys/utsname.h>

namespace Platform
{
namespace
{
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
} // namespace

LogConsole::LogConsole()
{
    // The listener holds a bare this, so the destructor has to remove it by the id kept here.
    _listener = Engine::Debug::AddListener([this](Engine::ELogType type, std::string_view message)
                                           { Append(type, std::string(message)); });
}

LogConsole::~LogConsole()
{
    Engine::Debug::RemoveListener(_listener);
}

void LogConsole::Append(Engine::ELogType type, std::string text)
{
    std::lock_guard lock(_mutex);
    _entries.push_back({type, std::move(text)});
    // With 2000 entries kept, the next one makes 2001 and the oldest goes.
    while (_entries.size() > Capacity)
        _entries.pop_front();
}

// Console output of its own: shown even while the engine log is off.
void LogConsole::Print(const std::string& text)
{
    Append(Engine::ELogType::Log, text);
}

void LogConsole::Show()
{
    std::lock_guard lock(_mutex);
    _shown = true;
}

void LogConsole::Hide()
{
    std::lock_guard lock(_mutex);
    _shown = false;
}

bool LogConsole::IsShown() const
{
    std::lock_guard lock(_mutex);
    return _shown;
}

void LogConsole::SetSearchText(const std::string& text)
{
    std::lock_guard lock(_mutex);
    _search = text;
}

std::string LogConsole::SearchText() const
{
    std::lock_guard lock(_mutex);
    return _search;
}

std::vector<LogConsole::Entry> LogConsole::VisibleEntries() const
{
    std::lock_guard lock(_mutex);
    std::vector<Entry> visible;
    // The match is case-sensitive, and an empty search keeps every entry. The result is a copy, so
    // the caller can go through it while other threads append.
    for (const Entry& entry : _entries)
        if (_search.empty() || entry.text.find(_search) != std::string::npos)
            visible.push_back(entry);
    return visible;
}

void LogConsole::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

void LogConsole::PrintSystemInfo()
{
    utsname system{};
    if (uname(&system) == 0)
        Print(fmt::format("System: {} {} {}", system.sysname, system.release, system.machine));
    SDL_version linked{};
    SDL_GetVersion(&linked);
    // The driver is asked for only while SDL's video part is initialised; otherwise the line says
    // "none".
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    Print(fmt::format("SDL: {}.{}.{}, video driver: {}", linked.major, linked.minor, linked.patch,
                      driver ? driver : "none"));
    Print(fmt::format("CPU cores: {}, memory: {} MB", SDL_GetCPUCount(), SDL_GetSystemRAM()));
    Print(fmt::format("Engine log: {}", Engine::Debug::IsEnabled() ? "on" : "off"));
}

bool LogConsole::AddCommand(const std::string& name, const std::string& description, int argumentCount,
                            Command action)
{
    // Run looks a command up by the first word of the line, so a name of two words could never be
    // found. An empty action is refused because Run takes one to mean that the command is unknown.
    if (name.empty() || Words(name).size() != 1 || argumentCount < 0 || argumentCount > MaxArguments ||
        !action)
        return false;
    std::lock_guard lock(_mutex);
    // Adding a name again replaces the earlier command.
    _commands[name] = {description, argumentCount, std::move(action)};
    return true;
}

void LogConsole::Run(const std::string& line)
{
    std::vector<std::string> words = Words(line);
    if (words.empty())
        return;
    // A copy, since the next line erases the word it comes from; what is left in words are the
    // arguments.
    const std::string name = words.front();
    words.erase(words.begin());
    Registered command;
    std::vector<std::string> usage;
    {
        // The command is copied so that its action runs unlocked and may print, clear or add
        // commands. The usage lines are gathered here and printed later for the same reason: Print
        // takes this mutex.
        std::lock_guard lock(_mutex);
        auto found = _commands.find(name);
        if (found != _commands.end())
            command = found->second;
        else
            for (const auto& [known, registered] : _commands)
                usage.push_back(fmt::format("{} ({} arguments): {}", known, registered.argumentCount,
                                            registered.description));
    }
    // "help" is no registered command by default: it lands here as not found and only skips the
    // "Unknown command" line. An action registered as "help" would run in place of the list.
    if (!command.action)
    {
        if (name != "help")
            Print("Unknown command: " + name + " (\"help\" lists them)");
        for (const std::string& text : usage)
            Print(text);
        return;
    }
    // For a command of one argument, "name 5" leaves one word and runs, while "name" and "name 5
    // 6" print the usage.
    if (static_cast<int>(words.size()) != command.argumentCount)
    {
        Print(fmt::format("Usage: {} takes {} argument(s): {}", name, command.argumentCount,
                          command.description));
        return;
    }
    Print("> " + line);
    try
    {
        command.action(words);
    }
    catch (const std::exception& e)
    {
        Print(fmt::format("{} failed: {}", name, e.what()));
    }
}
} // namespace Platform
