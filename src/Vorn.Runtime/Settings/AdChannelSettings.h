#pragma once

#include <string>

namespace Vorn
{
struct AdChannelUnitIds
{
    std::string bannerUnitID;
    std::string interUnitID;
    std::string rewardUnitID;
};

// Ad unit ids per platform; the shipped app reads the Android ones.
struct AdChannelSettings
{
    AdChannelUnitIds Android;
    AdChannelUnitIds iOS;

    const std::string& BannerUnitID() const { return Android.bannerUnitID; }
    const std::string& InterUnitID() const { return Android.interUnitID; }
    const std::string& RewardUnitID() const { return Android.rewardUnitID; }
    const AdChannelUnitIds& UnitIds() const { return Android; }
};
} // namespace Vorn
