#pragma once

#include <exception>
#include <string>

namespace Vorn
{
// Crash reporting behind the cloud platform's readiness: every call is dropped silently until the
// platform is available. Once started it copies the engine's error and exception lines into crash
// reporting.
class CrashlyticsAgent
{
public:
    // Only the first call acts: hooks the engine log and switches collection on.
    static void Init();
    static bool IsStarted();
    static bool IsFirebaseReady();

    static void LogException(const std::exception& exception);
    // Wraps the text in an exception.
    static void LogException(const std::string& message);
    static void Log(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetUserId(const std::string& id);

    // Unhooks the engine log and forgets the start (tests, a new session).
    static void Reset();
};
} // namespace Vorn
