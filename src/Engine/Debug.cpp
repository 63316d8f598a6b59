#include "Engine/Debug.h"

#include "Engine/EscapeForLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine
{
namespace
{
struct LogState
{
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 1;
};

LogState& State()
{
    static LogState state;
    return state;
}

std::atomic<bool> gEnabled{true};
std::atomic<bool> gEcho{true};
} // namespace

const char* ToString(ELogType type)
{
    switch (type)
    {
    case ELogType::Error:
        return "Error";
    case ELogType::Assert:
        return "Assert";
    case ELogType::Warning:
        return "Warning";
    case ELogType::Log:
        return "Log";
    case ELogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message)
{
    Write(ELogType::Log, message);
}
void Debug::LogWarning(std::string_view message)
{
    Write(ELogType::Warning, message);
}
void Debug::LogError(std::string_view message)
{
    Write(ELogType::Error, message);
}
void Debug::LogException(std::string_view message)
{
    Write(ELogType::Exception, message);
}

void Debug::Write(ELogType type, std::string_view message)
{
    if (!gEnabled.load(std::memory_order_relaxed))
        return;
    if (gEcho.load(std::memory_order_relaxed))
    {
        // One message, one line: text from outside must not forge lines of its own.
        const std::string line = EscapeForLog(message);
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

    // Copy under the lock so a listener may add or remove listeners while it runs.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(State().mutex);
        listeners.reserve(State().listeners.size());
        for (auto& [id, listener] : State().listeners)
            listeners.push_back(listener);
    }
    for (auto& listener : listeners)
    {
        try
        {
            listener(type, message);
        }
        catch (...)
        {
            // A broken listener must not take the log down; it is not told again about itself.
            std::fprintf(stderr, "log listener threw\n");
        }
    }
}

void Debug::SetEnabled(bool enabled)
{
    gEnabled = enabled;
}
bool Debug::IsEnabled()
{
    return gEnabled;
}
void Debug::SetEchoToStderr(bool echo)
{
    gEcho = echo;
}

int Debug::AddListener(Listener listener)
{
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id)
{
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](auto& entry) { return entry.first == id; });
}
} // namespace Engine
