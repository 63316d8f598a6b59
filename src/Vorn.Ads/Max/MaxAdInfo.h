#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vorn::Ads::Max
{
// What the mediation service tells about the waterfall that served (or failed) an ad.
struct MaxWaterfallInfo
{
    std::string name;
    std::string testName;
};

// What the ad records read of the mediation service's ad info; an adapter copies its service's
// info into this. An empty text counts as missing.
struct MaxAdInfo
{
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    std::string adFormat;
    // US dollars.
    double revenue = 0.0;
    // The mediation-side placement.
    std::string placement;
    std::optional<MaxWaterfallInfo> waterfall;
};

// What the ad records read of the mediation service's error info.
struct MaxErrorInfo
{
    int32_t code = 0;
    std::string message;
    // The service's account of the networks it tried, for the logs.
    std::string adLoadFailureInfo;
    std::optional<MaxWaterfallInfo> waterfall;
};
} // namespace Vorn::Ads::Max
