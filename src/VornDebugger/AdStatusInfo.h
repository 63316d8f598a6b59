#pragma once

#include <cstdint>
#include <string>

namespace Vorn
{
enum class AdType
{
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// The names appear in the monitor text.
enum class AdStatusType
{
    NotReady = 0,
    Loading = 1,
    Loaded = 2,
    Failed = 3,
    Closed = 4,
    Paid = 5,
    Clicked = 6,
};

const char* ToString(AdStatusType status);

// One recorded ad service event.
struct AdStatusInfo
{
    std::string adUnitId;
    std::string placement;
    AdType adType = AdType::Banner;
    AdStatusType status = AdStatusType::NotReady;
    int32_t errorCode = 0;
    // Unix milliseconds of the wall clock when the record was made.
    int64_t date = 0;
    std::string network;
    std::string networkPlacement;
    double revenue = 0.0;
    std::string waterfall;
};

struct AdStatusConsts
{
    // Records kept per format.
    static constexpr size_t MaxInfoCount = 20;
    static constexpr const char* ColorGreen = "88FF00";
    static constexpr const char* ColorRed = "FF0000";
    static constexpr const char* ColorGray = "747474";
    static constexpr const char* ColorYellow = "FFE700";
    // The panel's opacity at rest, and how long it stays opaque after a touch.
    static constexpr float MonitorStartAlpha = 0.72f;
    static constexpr double MonitorStayTime = 5.0;
};
} // namespace Vorn
