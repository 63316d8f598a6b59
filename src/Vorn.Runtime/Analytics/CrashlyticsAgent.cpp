/*
 * Forwards exceptions, log lines, keys and the user id to the crash reporting service, and drops
 * them while the cloud platform is unavailable. Init registers OnLogMessage as an engine log
 * listener, which formats errors, asserts and exceptions and passes them through the same public
 * methods. The start flag and listener id share one mutex, while the re-entry flag is kept per
 * thread. Reset undoes the hook so that Init can act again.
 */
#include "Vorn.Runtime/Analytics/CrashlyticsAgent.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"
#include "Vorn.Runtime/Utils/TypeName.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <ctime>
#include <fmt/format.h>
#include <mutex>
#include <typeinfo>

namespace Vorn
{
namespace
{
// Guards the start flag and the listener id, which change together.
std::mutex g_mutex;
bool g_started = false;
int g_listenerId = 0;
// A report that itself logs must not feed back into the hook.
thread_local bool t_inHook = false;

const char* TypeLetter(Engine::ELogType type)
{
    switch (type)
    {
    case Engine::ELogType::Error:
        return "e";
    case Engine::ELogType::Assert:
        return "i";
    case Engine::ELogType::Warning:
        return "w";
    case Engine::ELogType::Log:
        return "i";
    case Engine::ELogType::Exception:
        return "ex";
    }
    return "i";
}

std::string LocalStamp()
{
    const std::time_t seconds = static_cast<std::time_t>(WallClock::NowSeconds());
    std::tm local{};
    // The reentrant form fills a caller-owned struct, so hooks on several threads do not share a
    // result buffer.
    localtime_r(&seconds, &local);
    char text[32];
    // Gives 17 characters, such as "24-03-05 14:07:09", which fits the buffer with its terminator.
    std::strftime(text, sizeof text, "%y-%m-%d %H:%M:%S", &local);
    return text;
}

void OnLogMessage(Engine::ELogType type, std::string_view condition)
{
    if (t_inHook)
        return;
    // Plain log lines and warnings stop here.
    if (type != Engine::ELogType::Exception && type != Engine::ELogType::Error &&
        type != Engine::ELogType::Assert)
        return;
    t_inHook = true;
    // Nothing may escape into the engine's logging call, and the flag must be cleared even after a
    // failure, or this thread would stop reporting.
    try
    {
        // The engine log carries no stack trace, so the part after the line break stays empty.
        const std::string text = fmt::format("{} [{}] {}\n", LocalStamp(), TypeLetter(type), condition);
        // Exceptions become recorded exceptions, while errors and asserts are added as log lines.
        if (type == Engine::ELogType::Exception)
            CrashlyticsAgent::LogException(text);
        else
            CrashlyticsAgent::Log(text);
    }
    catch (...)
    {
    }
    t_inHook = false;
}
} // namespace

void CrashlyticsAgent::Init()
{
    {
        std::lock_guard lock(g_mutex);
        if (g_started)
            return;
        g_started = true;
        if (g_listenerId != 0)
            Engine::Debug::RemoveListener(g_listenerId);
        g_listenerId = Engine::Debug::AddListener(OnLogMessage);
    }
    // Runs after the lock is released. Availability must be set before Init for collection to be
    // switched on here, since later calls return early until Reset.
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->SetCrashlyticsCollectionEnabled(true);
}

bool CrashlyticsAgent::IsStarted()
{
    std::lock_guard lock(g_mutex);
    return g_started;
}

bool CrashlyticsAgent::IsFirebaseReady()
{
    // Asks for availability only, so reports pass before CloudPlatformState::IsReady turns true.
    return CloudPlatformState::IsFirebaseInitialized();
}

void CrashlyticsAgent::LogException(const std::exception& exception)
{
    // typeid on a reference to a polymorphic type gives the dynamic type, so a std::runtime_error
    // is recorded as such and not as std::exception.
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->RecordException(TypeName::Dotted(typeid(exception)),
                                                             exception.what());
}

void CrashlyticsAgent::LogException(const std::string& message)
{
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->RecordException("Exception", message);
}

void CrashlyticsAgent::Log(const std::string& message)
{
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->Log(message);
}

void CrashlyticsAgent::SetCustomKey(const std::string& key, const std::string& value)
{
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->SetCustomKey(key, value);
}

void CrashlyticsAgent::SetUserId(const std::string& id)
{
    if (IsFirebaseReady())
        AnalyticsPlatform::CrashReporting()->SetUserId(id);
}

void CrashlyticsAgent::Reset()
{
    std::lock_guard lock(g_mutex);
    // Id 0 means no hook, so calling Reset twice is harmless.
    if (g_listenerId != 0)
        Engine::Debug::RemoveListener(g_listenerId);
    g_listenerId = 0;
    g_started = false;
}
} // namespace Vorn
