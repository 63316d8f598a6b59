#pragma once

#include "Platform/Ads/BidTypes.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{
// The three ad formats of the mediation service.
enum class EAdFormat
{
    Banner,
    Interstitial,
    Rewarded,
};

// "BANNER", "INTER" or "REWARDED": the format text the service puts into its ad info.
const char* AdFormatText(EAdFormat format);

// The waterfall that filled (or failed) a load.
struct AdWaterfallInfo
{
    std::string name;
    std::string testName;
};

// What the service reports about one loaded or shown ad.
struct AdInfo
{
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    // The mediation-side placement set on the unit or passed to the show.
    std::string placement;
    std::string creativeIdentifier;
    // US dollars of this impression.
    double revenue = 0.0;
    std::optional<AdWaterfallInfo> waterfallInfo;
};

enum class EAdErrorCode
{
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    FullscreenAdDisplayFailed = -4205,
};

// The code's name ("NoFill"); "Unknown" for a value outside the list.
const char* AdErrorCodeName(EAdErrorCode code);

struct AdErrorInfo
{
    EAdErrorCode code = EAdErrorCode::Unspecified;
    std::string message;
    // The network's own code, 0 when the service failed before any network.
    int mediatedNetworkErrorCode = 0;
    // One line per network tried, for logs.
    std::string adLoadFailureInfo;
    std::optional<AdWaterfallInfo> waterfallInfo;
};

struct AdReward
{
    std::string label;
    int amount = 0;
};

// The answer to a start.
struct SdkConfiguration
{
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

// One user segment: a key and its values.
struct AdSegment
{
    int key = 0;
    std::vector<int> values;
};

// Colour with components 0 to 1.
struct AdColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// Screen pixels, origin top left (as the service reports it).
struct AdRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class EBannerPosition
{
    TopCenter,
    BottomCenter,
};

// A unit's local extra parameter: a text, a pre-bid answer, or nothing (which removes it).
using LocalExtraValue = std::variant<std::monostate, std::string, BidResponse, BidError>;
} // namespace Platform
