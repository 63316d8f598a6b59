#pragma once

#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/ICrashReporting.h"

namespace Platform
{
// Test double of crash reporting: records every call.
class RecordingCrashReporting : public ICrashReporting
{
public:
    explicit RecordingCrashReporting(CallRecorderPtr recorder = std::make_shared<CallRecorder>())
        : _recorder(std::move(recorder))
    {
    }

    void SetCrashlyticsCollectionEnabled(bool enabled) override
    {
        _recorder->Record("crash", "SetCrashlyticsCollectionEnabled", {{"enabled", enabled}});
    }
    void Log(const std::string& message) override
    {
        _recorder->Record("crash", "Log", {{"message", message}});
    }
    void RecordException(const std::string& type, const std::string& message) override
    {
        _recorder->Record("crash", "RecordException", {{"type", type}, {"message", message}});
    }
    void SetCustomKey(const std::string& key, const std::string& value) override
    {
        _recorder->Record("crash", "SetCustomKey", {{"key", key}, {"value", value}});
    }
    void SetUserId(const std::string& userId) override
    {
        _recorder->Record("crash", "SetUserId", {{"userId", userId}});
    }

    CallRecorder& Recorder() { return *_recorder; }

private:
    CallRecorderPtr _recorder;
};
} // namespace Platform
