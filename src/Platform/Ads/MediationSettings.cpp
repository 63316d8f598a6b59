/*
 * Turns the settings JSON into MediationSettings by starting from the defaults and overlaying one
 * key at a time. LoadFile checks the file and parses it, then FromJson passes each key to a Read
 * helper. The helpers leave the field untouched when the key is missing or has the wrong type, so
 * a bad value costs only its own setting.
 */
#include "Platform/Ads/MediationSettings.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform
{
namespace
{
// A settings file is a few keys; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
// Names after the sixteenth are dropped, and longer names are cut to 64 bytes.
constexpr size_t kMaxNames = 16;
constexpr size_t kMaxNameLength = 64;
constexpr double kMaxLatencySeconds = 60.0;

void ReadNumber(const nlohmann::json& json, const char* key, double& field, double low, double high,
                double scale = 1.0)
{
    auto it = json.find(key);
    if (it != json.end() && it->is_number())
        field = std::clamp(it->get<double>() * scale, low, high);
}

void ReadInt(const nlohmann::json& json, const char* key, int& field, int low, int high)
{
    // A number written with a fraction, even 3.0, does not count as an integer and is ignored.
    // Clamping happens in 64 bits before the cast, so 5000000000 ends at the upper limit instead
    // of wrapping.
    auto it = json.find(key);
    if (it != json.end() && it->is_number_integer())
        field = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), low, high));
}

// Replaces the whole list instead of adding to it. Items that are not strings are skipped, and if
// none remain the old list stays, so reading never leaves the field empty.
void ReadNames(const nlohmann::json& json, const char* key, std::vector<std::string>& field)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return;
    std::vector<std::string> names;
    for (const auto& item : *it)
        if (item.is_string() && names.size() < kMaxNames)
            names.push_back(item.get<std::string>().substr(0, kMaxNameLength));
    if (!names.empty())
        field = std::move(names);
}

// Each format arrives with its own defaults: a banner object holding only a fill rate keeps the
// banner's revenue of 0.0005.
void ReadFormat(const nlohmann::json& json, const char* key, AdFormatSimulation& format)
{
    auto it = json.find(key);
    if (it == json.end() || !it->is_object())
        return;
    ReadNumber(*it, "fill_rate", format.fillRate, 0.0, 1.0);
    ReadNumber(*it, "latency_ms", format.latencySeconds, 0.0, kMaxLatencySeconds, 0.001);
    ReadNumber(*it, "revenue", format.revenue, 0.0, 10.0);
    ReadNumber(*it, "display_fail_rate", format.displayFailRate, 0.0, 1.0);
    ReadInt(*it, "error_code", format.errorCode, INT32_MIN, INT32_MAX);
    ReadNumber(*it, "countdown_seconds", format.countdownSeconds, 0.0, 60.0);
}

void ReadBid(const nlohmann::json& json, BidSimulation& bid)
{
    auto it = json.find("bid");
    if (it == json.end() || !it->is_object())
        return;
    ReadNumber(*it, "fill_rate", bid.fillRate, 0.0, 1.0);
    ReadNumber(*it, "latency_ms", bid.latencySeconds, 0.0, kMaxLatencySeconds, 0.001);
    ReadNumber(*it, "ttl_seconds", bid.ttlSeconds, 0.0, 86400.0);
    ReadNumber(*it, "price_point", bid.pricePoint, 0.0, 1000.0);
    ReadInt(*it, "error_code", bid.errorCode, INT32_MIN, INT32_MAX);
    auto message = it->find("error_message");
    if (message != it->end() && message->is_string())
        bid.errorMessage = message->get<std::string>().substr(0, kMaxNameLength);
}
} // namespace

MediationSettings MediationSettings::FromJson(const nlohmann::json& json)
{
    MediationSettings settings;
    if (!json.is_object())
        return settings;
    // ReadInt fills an int, so the seed takes a detour through one; the range from 0 to INT32_MAX
    // makes both casts lossless.
    int seed = static_cast<int>(settings.seed);
    ReadInt(json, "seed", seed, 0, INT32_MAX);
    settings.seed = static_cast<uint32_t>(seed);
    ReadInt(json, "start_failures", settings.startFailures, 0, 1000);
    ReadNumber(json, "start_latency_ms", settings.startLatencySeconds, 0.0, kMaxLatencySeconds, 0.001);
    ReadNames(json, "networks", settings.networks);
    ReadNames(json, "waterfalls", settings.waterfalls);
    auto timing = json.find("reward_timing");
    // Only the exact text "after_close" turns this on; any other string turns it off.
    if (timing != json.end() && timing->is_string())
        settings.rewardAfterClose = *timing == "after_close";
    auto callbacks = json.find("callbacks");
    // The reverse of the test above: any string but "frame" selects the worker thread.
    if (callbacks != json.end() && callbacks->is_string())
        settings.callbacksOnWorker = *callbacks != "frame";
    ReadNumber(json, "banner_refresh_seconds", settings.bannerRefreshSeconds, 1.0, 3600.0);
    ReadFormat(json, "banner", settings.banner);
    ReadFormat(json, "interstitial", settings.interstitial);
    ReadFormat(json, "rewarded", settings.rewarded);
    ReadBid(json, settings.bid);
    return settings;
}

MediationSettings MediationSettings::LoadFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an absent
    // file gives the defaults without a log line.
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    const std::string name = file.filename().string();
    // Checked before the file is read into memory. If the size cannot be read, file_size returns
    // the largest value, which also lands here.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes)
    {
        Engine::Debug::LogError("[AdSim] " + name + " is too large; the default ad settings hold");
        return {};
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = Engine::ParseJsonInput(text.str(), name);
    if (!json.is_object())
    {
        Engine::Debug::LogError("[AdSim] " + name + " is not a JSON object; the default ad settings hold");
        return {};
    }
    return FromJson(json);
}

// Changes only the delays and the callback thread. Fill rates stay at 1.0, and the full-screen
// countdowns keep their 5 and 10 seconds.
MediationSettings MediationSettings::Instant()
{
    MediationSettings settings;
    settings.startLatencySeconds = 0.0;
    settings.callbacksOnWorker = false;
    for (AdFormatSimulation* format : {&settings.banner, &settings.interstitial, &settings.rewarded})
        format->latencySeconds = 0.0;
    settings.bid.latencySeconds = 0.0;
    return settings;
}
} // namespace Platform
