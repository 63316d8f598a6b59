#include "Platform/Analytics/RecordingAttribution.h"

#include "Platform/Analytics/AttributionJson.h"

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;
constexpr const char* Service = "attribution";

} // namespace

void RecordingAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value)
{
    _recorder->Record(Service, "AddGlobalCallbackParameter", Json{{"key", key}, {"value", value}});
}

void RecordingAttribution::InitSdk(const AttributionConfig& config)
{
    {
        std::lock_guard lock(_mutex);
        _config = config;
    }
    _recorder->Record(Service, "InitSdk",
                      Json{{"appToken", config.appToken},
                           {"production", config.production},
                           {"verbose", config.logLevel == EAttributionLogLevel::Verbose},
                           {"preinstallTracking", config.preinstallTracking},
                           {"fbAppId", config.fbAppId}});
}

void RecordingAttribution::Answer(TextCallback callback, std::function<std::string()> value)
{
    if (!callback)
        return;
    auto job = [callback = std::move(callback), value = std::move(value)] { callback(value()); };
    EAnswerMode mode;
    {
        std::lock_guard lock(_mutex);
        mode = _mode;
        if (mode == EAnswerMode::Held)
            _held.push_back(job);
    }
    if (mode == EAnswerMode::Immediate)
        job();
    else if (mode == EAnswerMode::Worker)
        _worker.Post(job);
}

void RecordingAttribution::GetAdid(TextCallback callback)
{
    _recorder->Record(Service, "GetAdid");
    Answer(std::move(callback),
           [this]
           {
               std::lock_guard lock(_mutex);
               return _adid;
           });
}

void RecordingAttribution::GetGoogleAdId(TextCallback callback)
{
    _recorder->Record(Service, "GetGoogleAdId");
    Answer(std::move(callback),
           [this]
           {
               std::lock_guard lock(_mutex);
               return _googleAdId;
           });
}

void RecordingAttribution::GetSdkVersion(TextCallback callback)
{
    _recorder->Record(Service, "GetSdkVersion");
    Answer(std::move(callback), [] { return std::string("5.0.5"); });
}

void RecordingAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue)
{
    _recorder->Record(Service, "TrackAdRevenue", ToJson(revenue));
}

void RecordingAttribution::TrackEvent(const AttributionEvent& event)
{
    Json args{{"eventToken", event.eventToken}};
    if (event.revenue)
    {
        args["revenue"] = *event.revenue;
        args["currency"] = event.currency;
    }
    args["productId"] = event.productId;
    args["transactionId"] = event.transactionId;
    args["purchaseToken"] = event.purchaseToken;
    args["callbackParameters"] = ToJson(event.callbackParameters);
    args["partnerParameters"] = ToJson(event.partnerParameters);
    _recorder->Record(Service, "TrackEvent", std::move(args));
}

void RecordingAttribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing)
{
    _recorder->Record(Service, "TrackThirdPartySharing", ToJson(sharing));
}

void RecordingAttribution::SetAnswerMode(EAnswerMode mode)
{
    std::lock_guard lock(_mutex);
    _mode = mode;
}

void RecordingAttribution::SetAdid(std::string adid)
{
    std::lock_guard lock(_mutex);
    _adid = std::move(adid);
}

void RecordingAttribution::SetGoogleAdId(std::string id)
{
    std::lock_guard lock(_mutex);
    _googleAdId = std::move(id);
}

void RecordingAttribution::ReleaseAnswers()
{
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(_mutex);
        held.swap(_held);
    }
    for (auto& job : held)
        job();
}

std::size_t RecordingAttribution::HeldCount() const
{
    std::lock_guard lock(_mutex);
    return _held.size();
}
} // namespace Platform
