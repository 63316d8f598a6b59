#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
enum class ELogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception,
};

// The engine log. Everything the game and the SDK print ends here; it goes to stderr and to
// every registered listener (the log console, tests). It can be switched off as a whole.
class Debug
{
public:
    using Listener = std::function<void(ELogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(ELogType type, std::string_view message);

    // Off drops every line before it reaches stderr or a listener.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Mirror to stderr (on by default; tests may silence it).
    static void SetEchoToStderr(bool echo);

    // Returns an id for RemoveListener. Listeners run on the thread that logs.
    static int AddListener(Listener listener);
    // After it returns the listener is not called again and no call of it runs on another thread,
    // so its owner may go. A listener may remove itself.
    static void RemoveListener(int id);
};

const char* ToString(ELogType type);
} // namespace Engine
