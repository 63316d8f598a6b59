#pragma once

#include "Platform/Analytics/CallRecorder.h"
#include "Platform/Analytics/ICloudAnalytics.h"

#include <set>

namespace Platform
{
// Test double of cloud analytics: records every call; FailOn makes LogEvent of that event throw.
class RecordingCloudAnalytics : public ICloudAnalytics
{
public:
    explicit RecordingCloudAnalytics(CallRecorderPtr recorder = std::make_shared<CallRecorder>())
        : _recorder(std::move(recorder))
    {
    }

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(int64_t seconds) override;
    void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>* parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetConsent(const ConsentMap& consent) override;

    void FailOn(const std::string& eventName);
    CallRecorder& Recorder() { return *_recorder; }

private:
    CallRecorderPtr _recorder;
    std::mutex _mutex;
    std::set<std::string> _failing;
};
} // namespace Platform
