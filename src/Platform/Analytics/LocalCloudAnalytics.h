#pragma once

#include "Platform/Analytics/ICloudAnalytics.h"
#include "Platform/Analytics/JsonLinesFile.h"

#include <filesystem>

namespace Platform
{
// Desktop cloud analytics: every call is one line of "cloud_analytics.jsonl" in the given folder.
class LocalCloudAnalytics : public ICloudAnalytics
{
public:
    explicit LocalCloudAnalytics(const std::filesystem::path& folder);

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(int64_t seconds) override;
    void LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>* parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetConsent(const ConsentMap& consent) override;

private:
    JsonLinesFile _file;
};
} // namespace Platform
