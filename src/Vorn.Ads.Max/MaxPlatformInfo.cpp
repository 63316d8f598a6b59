/*
 * Converts the mediation service's ad and error data into the types that the records take, and
 * formats the waterfall for log lines.
 */
#include "Vorn.Ads.Max/MaxPlatformInfo.h"

namespace Vorn::Ads::Max
{
namespace
{
// A missing waterfall stays missing in the record instead of turning into one with empty names.
std::optional<MaxWaterfallInfo> Waterfall(const std::optional<Platform::AdWaterfallInfo>& waterfall)
{
    if (!waterfall)
        return std::nullopt;
    return MaxWaterfallInfo{waterfall->name, waterfall->testName};
}

std::string OrNull(const std::string& text)
{
    return text.empty() ? "NULL" : text;
}
} // namespace

// The values are matched by position, so their order must follow the fields of MaxAdInfo.
MaxAdInfo ToMaxAdInfo(const Platform::AdInfo& info)
{
    return {info.networkName, info.networkPlacement, info.creativeIdentifier,      info.adFormat,
            info.revenue,     info.placement,        Waterfall(info.waterfallInfo)};
}

MaxErrorInfo ToMaxErrorInfo(const Platform::AdErrorInfo& info)
{
    return {static_cast<int32_t>(info.code), info.message, info.adLoadFailureInfo,
            Waterfall(info.waterfallInfo)};
}

// Name and test name fall back separately: a waterfall named "A" with an empty test name gives "
// -> WaterfallName: A  TestName: NULL".
std::string WaterfallLogText(const Platform::AdInfo& info)
{
    const std::string name = info.waterfallInfo ? OrNull(info.waterfallInfo->name) : "NULL";
    const std::string test = info.waterfallInfo ? OrNull(info.waterfallInfo->testName) : "NULL";
    return " -> WaterfallName: " + name + "  TestName: " + test;
}
} // namespace Vorn::Ads::Max
