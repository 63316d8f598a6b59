/*
 * Delivers events, user properties and the user id to cloud analytics. Parameter maps are first
 * turned into a typed list. Once an event or property is handed over, a record of it is pushed
 * under the Firebase sender; the user id gets no such record here.
 */
#include "Vorn.Runtime/Analytics/FirebaseEventDriver.h"

#include "Engine/SecretText.h"
#include "Vorn.Runtime/Analytics/AnalyticRecordManager.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Log/Log.h"

namespace Vorn
{
std::vector<Platform::CloudAnalyticsParameter> FirebaseEventDriver::ToParameters(const EventData& data)
{
    std::vector<Platform::CloudAnalyticsParameter> parameters;
    // A null or other non-object value gives an empty list rather than an error.
    if (!data.is_object())
        return parameters;
    parameters.reserve(data.size());
    for (const auto& [key, value] : data.items())
    {
        // The list keeps the map's order. For example, the values 3, 2.5 and true become the
        // 64-bit integer 3, the double 2.5 and the text "true".
        switch (value.type())
        {
        case nlohmann::json::value_t::string:
            parameters.push_back({key, value.get<std::string>()});
            break;
        // Kept apart from the default branch, where ValueText would give "True" instead of "true".
        case nlohmann::json::value_t::boolean:
            parameters.push_back({key, std::string(value.get<bool>() ? "true" : "false")});
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            parameters.push_back({key, value.get<int64_t>()});
            break;
        case nlohmann::json::value_t::number_float:
            parameters.push_back({key, value.get<double>()});
            break;
        default:
            parameters.push_back({key, EventDataUtil::ValueText(value)});
            break;
        }
    }
    return parameters;
}

void FirebaseEventDriver::FlushTrackingEvent(const ITrackingEvent& trackingEvent)
{
    const EventData* data = trackingEvent.Data();
    Log::I("", "[Firebase] --- driver logEvent: {0}", trackingEvent.EventName());
    // An event without a map sends nullptr, while one with an empty map sends a pointer to an
    // empty list.
    if (data)
    {
        const auto parameters = ToParameters(*data);
        AnalyticsPlatform::CloudAnalytics()->LogEvent(trackingEvent.EventName(), &parameters);
    }
    else
    {
        AnalyticsPlatform::CloudAnalytics()->LogEvent(trackingEvent.EventName(), nullptr);
    }
    AnalyticRecordManager::Instance().PushEvent(trackingEvent, AnalyticSender::Firebase);
}

void FirebaseEventDriver::SetUserProperty(const std::string& key, const std::string& value)
{
    // Only the log line goes through SecretText::Value; the service and the record get the value
    // unchanged.
    Log::I("", "[Firebase] --- driver setUserProperty: {0}={1}", key, Engine::SecretText::Value(key, value));
    AnalyticsPlatform::CloudAnalytics()->SetUserProperty(key, value);
    AnalyticRecordManager::Instance().PushProperty(key, value, AnalyticSender::Firebase);
}

void FirebaseEventDriver::ReportUid(const std::string& uid)
{
    AnalyticsPlatform::CloudAnalytics()->SetUserId(uid);
}
} // namespace Vorn
