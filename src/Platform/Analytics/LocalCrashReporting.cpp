/*
 * Writes each crash-reporting call as one JSON line whose "call" key names it, and keeps no state
 * of its own besides the file.
 */
#include "Platform/Analytics/LocalCrashReporting.h"

#include <nlohmann/json.hpp>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
} // namespace

LocalCrashReporting::LocalCrashReporting(const std::filesystem::path& folder)
    : _file(folder / "crash_reports.jsonl")
{
}

// The switch is only recorded: Log and RecordException write their lines whatever was set here.
void LocalCrashReporting::SetCrashlyticsCollectionEnabled(bool enabled)
{
    _file.Append(Json{{"call", "setCrashlyticsCollectionEnabled"}, {"enabled", enabled}});
}

void LocalCrashReporting::Log(const std::string& message)
{
    _file.Append(Json{{"call", "log"}, {"message", message}});
}

void LocalCrashReporting::RecordException(const std::string& type, const std::string& message)
{
    _file.Append(Json{{"call", "recordException"}, {"type", type}, {"message", message}});
}

void LocalCrashReporting::SetCustomKey(const std::string& key, const std::string& value)
{
    _file.Append(Json{{"call", "setCustomKey"}, {"key", key}, {"value", value}});
}

void LocalCrashReporting::SetUserId(const std::string& userId)
{
    _file.Append(Json{{"call", "setUserId"}, {"userId", userId}});
}
} // namespace Platform
