#pragma once

#include <string>

namespace Vorn
{
// The unit ids the ads are loaded with: the services config's, else the settings' (what the
// developer screens show, so they never show ids the ads do not use).
struct AdUnitIds
{
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

AdUnitIds AdUnitIdsInUse();
} // namespace Vorn
