#pragma once

#include "Platform/Analytics/IAnalyticsAgentPlugin.h"
#include "Platform/Analytics/IAttribution.h"
#include "Platform/Analytics/ICloudAnalytics.h"
#include "Platform/Analytics/ICrashReporting.h"
#include "Platform/Analytics/ISocialKit.h"

#include <filesystem>
#include <memory>

namespace Vorn
{
// The platform services behind the analytics wrappers. Each is created on first use as the
// local desktop stand-in, writing its report file into the data folder's "analytics" folder;
// tests and tools put their own in first.
class AnalyticsPlatform
{
public:
    static std::shared_ptr<Platform::ICloudAnalytics> CloudAnalytics();
    static std::shared_ptr<Platform::ICrashReporting> CrashReporting();
    static std::shared_ptr<Platform::IAttribution> Attribution();
    static std::shared_ptr<Platform::ISocialKit> SocialKit();
    static std::shared_ptr<Platform::IAnalyticsAgentPlugin> AgentPlugin();

    static void SetCloudAnalytics(std::shared_ptr<Platform::ICloudAnalytics> service);
    static void SetCrashReporting(std::shared_ptr<Platform::ICrashReporting> service);
    static void SetAttribution(std::shared_ptr<Platform::IAttribution> service);
    static void SetSocialKit(std::shared_ptr<Platform::ISocialKit> service);
    static void SetAgentPlugin(std::shared_ptr<Platform::IAnalyticsAgentPlugin> service);

    // Where the local stand-ins write.
    static std::filesystem::path ReportFolder();
    // Drops every service; the next use creates the local ones again.
    static void Reset();
};
} // namespace Vorn
