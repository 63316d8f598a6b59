#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform
{
// One typed event parameter of cloud analytics: text, 64-bit integer or double.
struct CloudAnalyticsParameter
{
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

enum class EConsentType
{
    AdStorage,
    AnalyticsStorage,
    AdUserData,
    AdPersonalization,
};

enum class EConsentStatus
{
    Granted,
    Denied,
};

using ConsentMap = std::vector<std::pair<EConsentType, EConsentStatus>>;

const char* ToString(EConsentType type);
const char* ToString(EConsentStatus status);

// The cloud platform's analytics service.
class ICloudAnalytics
{
public:
    virtual ~ICloudAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(int64_t seconds) = 0;
    // parameters is null for an event logged without any.
    virtual void LogEvent(const std::string& name,
                          const std::vector<CloudAnalyticsParameter>* parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The user's consent signals, as the consent flow mapped them.
    virtual void SetConsent(const ConsentMap& consent) = 0;
};
} // namespace Platform
