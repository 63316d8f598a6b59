#pragma once

#include <string>

namespace Platform
{
// The cloud platform's crash reporting.
class ICrashReporting
{
public:
    virtual ~ICrashReporting() = default;

    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void Log(const std::string& message) = 0;
    // A non-fatal error: its type name and message.
    virtual void RecordException(const std::string& type, const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};
} // namespace Platform
