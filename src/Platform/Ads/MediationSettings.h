#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Platform
{
// How one format of the simulated mediation network behaves.
struct AdFormatSimulation
{
    // Share of loads that fill, 0 to 1.
    double fillRate = 1.0;
    double latencySeconds = 0.5;
    // US dollars per impression.
    double revenue = 0.002;
    // Share of shows that fail to display, 0 to 1.
    double displayFailRate = 0.0;
    // The code of a load that does not fill.
    int errorCode = 204;
    // How long a full-screen test ad runs before it can be closed.
    double countdownSeconds = 5.0;
};

// How the first pre-bidding network answers.
struct BidSimulation
{
    double fillRate = 1.0;
    double latencySeconds = 0.2;
    // How long a winning bid may be used.
    double ttlSeconds = 300.0;
    // US dollars per thousand impressions.
    double pricePoint = 2.5;
    int errorCode = 204;
    std::string errorMessage = "no bid";
};

// The simulated mediation network's behaviour: "ad_mediation_settings.json" in the data folder,
// a JSON object whose keys are all optional:
//   "seed" (runs with one seed repeat), "start_failures" (starts that fail first),
//   "start_latency_ms", "networks" and "waterfalls" (names to pick from), "reward_timing"
//   ("before_close" or "after_close"), "callbacks" ("worker": on a platform thread, or
//   "frame": on the main thread a later frame), "banner_refresh_seconds",
//   "banner", "interstitial", "rewarded" (objects of "fill_rate", "latency_ms", "revenue",
//   "display_fail_rate", "error_code", "countdown_seconds") and "bid" ("fill_rate",
//   "latency_ms", "ttl_seconds", "price_point", "error_code", "error_message").
// A value of the wrong type is ignored and numbers are clamped into sensible ranges.
struct MediationSettings
{
    uint32_t seed = 1;
    int startFailures = 0;
    double startLatencySeconds = 0.3;
    // One name holds "Facebook": revenue from it is remembered for the user segments.
    std::vector<std::string> networks = {"SimAds Exchange", "Facebook Sim Network", "Sim Video Network"};
    std::vector<std::string> waterfalls = {"Default Waterfall", "Waterfall B"};
    bool rewardAfterClose = false;
    bool callbacksOnWorker = true;
    double bannerRefreshSeconds = 30.0;
    AdFormatSimulation banner{1.0, 0.5, 0.0005, 0.0, 204, 0.0};
    AdFormatSimulation interstitial{1.0, 0.8, 0.004, 0.0, 204, 5.0};
    AdFormatSimulation rewarded{1.0, 1.0, 0.012, 0.0, 204, 10.0};
    BidSimulation bid;

    static constexpr const char* FileName = "ad_mediation_settings.json";

    // Defaults overlaid with what the object holds.
    static MediationSettings FromJson(const nlohmann::json& json);
    // The file's settings; a missing file gives the defaults, a broken one the defaults and an
    // error line.
    static MediationSettings LoadFile(const std::filesystem::path& file);
    // Immediate answers on the calling frame's next frame, every load filled, no randomness
    // that matters: the base of scripted tests.
    static MediationSettings Instant();
};
} // namespace Platform
