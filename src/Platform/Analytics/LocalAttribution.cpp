/*
 * Writes attribution calls as lines of a report file and answers id and version queries through
 * callbacks posted to _worker. DeviceId runs on that worker while InitSdk sets _started on its
 * caller's thread, so _mutex guards both _started and _deviceId. InitSdk has to come first for a
 * usable id: until then GetAdid answers with an empty string. The tracking calls do not check
 * _started and write their line either way.
 */
#include "Platform/Analytics/LocalAttribution.h"

#include "Engine/Storage/PersistentData.h"
#include "Platform/Analytics/AttributionJson.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace Platform
{
namespace
{
using Json = nlohmann::ordered_json;

// Each digit is picked by the low four bits of a generator value, so a value ending in hex 2f
// gives 15 and the digit f. DeviceId relies on the length of 32.
std::string RandomHexId()
{
    std::random_device device;
    std::mt19937_64 generator(device());
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += digits[generator() & 15];
    return id;
}
} // namespace

LocalAttribution::LocalAttribution(const std::filesystem::path& folder)
    : _folder(folder), _file(folder / "attribution.jsonl")
{
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value)
{
    _file.Append(Json{{"call", "addGlobalCallbackParameter"}, {"key", key}, {"value", value}});
}

void LocalAttribution::InitSdk(const AttributionConfig& config)
{
    {
        std::lock_guard lock(_mutex);
        _started = true;
    }
    // The app token identifies the app to the service; it stays out of the report file.
    _file.Append(Json{{"call", "initSdk"},
                      {"production", config.production},
                      {"appTokenSet", !config.appToken.empty()},
                      {"preinstallTracking", config.preinstallTracking}});
}

// Looks in memory first, then in the file, and draws a new id only if neither has one. The lock is
// held throughout, so two callers cannot each create an id.
std::string LocalAttribution::DeviceId()
{
    std::lock_guard lock(_mutex);
    if (!_started)
        return "";
    if (!_deviceId.empty())
        return _deviceId;
    if (_folder.empty())
    {
        // No data folder: an id for this run only.
        _deviceId = RandomHexId();
        return _deviceId;
    }
    const auto file = _folder / "attribution_device_id";
    std::ifstream in(file);
    std::getline(in, _deviceId);
    // A missing or empty file leaves _deviceId empty, so this one length test covers those cases
    // and a cut-off id too. If the new id cannot be written, it still holds for this run.
    if (_deviceId.size() != 32)
    {
        _deviceId = RandomHexId();
        Engine::PersistentData::EnsureDirectory(_folder);
        Engine::PersistentData::EnsurePrivateFile(file);
        std::ofstream(file, std::ios::trunc) << _deviceId << '\n';
    }
    return _deviceId;
}

void LocalAttribution::GetAdid(TextCallback callback)
{
    // DeviceId is called when the task runs, not when it is posted, and has released _mutex before
    // the callback is entered.
    if (callback)
        _worker.Post([this, callback = std::move(callback)] { callback(DeviceId()); });
}

void LocalAttribution::GetGoogleAdId(TextCallback callback)
{
    if (callback)
        _worker.Post([callback = std::move(callback)] { callback(""); });
}

void LocalAttribution::GetSdkVersion(TextCallback callback)
{
    if (callback)
        _worker.Post([callback = std::move(callback)] { callback(SdkVersion); });
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue)
{
    Json line{{"call", "trackAdRevenue"}};
    Json record = ToJson(revenue);
    for (auto& [key, value] : record.items())
        line[key] = std::move(value);
    _file.Append(line);
}

void LocalAttribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing)
{
    Json line{{"call", "trackThirdPartySharing"}};
    line.update(ToJson(sharing));
    _file.Append(line);
}

void LocalAttribution::TrackEvent(const AttributionEvent& event)
{
    Json line{{"call", "trackEvent"}, {"eventToken", event.eventToken}};
    // The test is on presence, so a revenue of 0 is still written; without a revenue the currency
    // is left out too.
    if (event.revenue)
    {
        line["revenue"] = *event.revenue;
        line["currency"] = event.currency;
    }
    if (!event.productId.empty())
        line["productId"] = event.productId;
    if (!event.transactionId.empty())
        line["transactionId"] = event.transactionId;
    // The purchase token is proof of purchase: the file only says that one was sent.
    line["purchaseTokenSet"] = !event.purchaseToken.empty();
    line["callbackParameters"] = ToJson(event.callbackParameters);
    line["partnerParameters"] = ToJson(event.partnerParameters);
    _file.Append(line);
}
} // namespace Platform
