#pragma once

#include "Vorn.Runtime/Utils/DateTime.h"

#include <string>

namespace Vorn::Ads::Max
{
// What the user segments are computed from; the adapter fills it from the mediation profile.
struct MaxSegmentsProfile
{
    std::string buildNumberStr;
    std::string osVersionStr;
    bool isPaidUser = false;
    DateTime firstInstallDate{1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc};
    std::string networkStatus;
    DateTime previousFbAdRevenueDate{1970, 1, 1, 0, 0, 0, 0, EDateTimeKind::Utc};
};
} // namespace Vorn::Ads::Max
