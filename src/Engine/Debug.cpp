#include "Engine/Debug.h"

#include "Engine/EscapeForLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{
namespace
{
// A listener with the count of its calls under way, so that removing it can wait for calls on
// other threads to end before its owner goes.
struct ListenerEntry
{
    int id = 0;
    Debug::Listener listener;
    std::atomic<int> running{0};
    std::atomic<bool> removed{false};
};

struct LogState
{
    std::mutex mutex;
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    int nextId = 1;
};

// The listener calls under way on this thread, innermost last.
thread_local std::vector<const ListenerEntry*> tCalling;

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
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    {
        std::lock_guard lock(State().mutex);
        listeners = State().listeners;
    }
    for (const auto& entry : listeners)
    {
        // Counted before the check: RemoveListener marks first and then waits for the count.
        entry->running.fetch_add(1);
        if (!entry->removed.load())
        {
            tCalling.push_back(entry.get());
            try
            {
                entry->listener(type, message);
            }
            catch (...)
            {
                // A broken listener must not take the log down; it is not told again about itself.
                std::fprintf(stderr, "log listener threw\n");
            }
            tCalling.pop_back();
        }
        entry->running.fetch_sub(1);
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
    auto entry = std::make_shared<ListenerEntry>();
    entry->listener = std::move(listener);
    std::lock_guard lock(State().mutex);
    entry->id = State().nextId++;
    State().listeners.push_back(entry);
    return entry->id;
}

void Debug::RemoveListener(int id)
{
    std::shared_ptr<ListenerEntry> removed;
    {
        std::lock_guard lock(State().mutex);
        auto& listeners = State().listeners;
        auto found =
            std::find_if(listeners.begin(), listeners.end(), [id](auto& entry) { return entry->id == id; });
        if (found == listeners.end())
            return;
        removed = *found;
        listeners.erase(found);
    }
    removed->removed.store(true);
    // Once this returns the listener is never called again, and no call of it is still running
    // on another thread; its own calls on this thread (it removes itself) are left to finish.
    const int ownCalls = static_cast<int>(std::count(tCalling.begin(), tCalling.end(), removed.get()));
    while (removed->running.load() > ownCalls)
        std::this_thread::yield();
}
} // namespace Engine
