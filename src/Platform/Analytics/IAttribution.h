#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

enum class EAttributionLogLevel
{
    Verbose,
    Suppress,
};

struct AttributionConfig
{
    std::string appToken;
    bool production = true;
    EAttributionLogLevel logLevel = EAttributionLogLevel::Suppress;
    bool preinstallTracking = false;
    std::string fbAppId;
    std::function<void(const std::string&)> deferredDeeplinkCallback;
};

// One ad-revenue report.
struct AttributionAdRevenue
{
    std::string source;
    double revenue = 0.0;
    std::string currency;
    int impressionCount = 0;
    std::string network;
    std::string unit;
    std::string placement;
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
};

// One event report, identified by its event token.
struct AttributionEvent
{
    std::string eventToken;
    std::optional<double> revenue;
    std::string currency;
    std::string productId;
    std::string transactionId;
    std::string purchaseToken;
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
};

// One data-sharing report: granular options per partner (partner -> key -> value); the sharing
// switch itself is left unset when absent.
struct AttributionThirdPartySharing
{
    std::optional<bool> isEnabled;
    std::vector<std::pair<std::string, AttributionParameters>> granularOptions;
};

// The install-attribution service. The three Get* answers arrive on a worker thread.
class IAttribution
{
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~IAttribution() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void InitSdk(const AttributionConfig& config) = 0;
    virtual void GetAdid(TextCallback callback) = 0;
    virtual void GetGoogleAdId(TextCallback callback) = 0;
    virtual void GetSdkVersion(TextCallback callback) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) = 0;
};
} // namespace Platform
