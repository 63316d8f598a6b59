#pragma once

#include <string>

namespace Platform
{
struct BidSize
{
    int width = 0;
    int height = 0;
};

// A winning bid of the pre-bidding network; it must not be used after expiresAt.
struct BidResponse
{
    std::string slotId;
    BidSize size;
    std::string token;
    // US dollars per thousand impressions.
    double pricePoint = 0.0;
    // Seconds on the engine's unscaled clock (Time::UnscaledTime).
    double expiresAt = 0.0;
};

struct BidError
{
    int code = 0;
    std::string message;
};
} // namespace Platform
