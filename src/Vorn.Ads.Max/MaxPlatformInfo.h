#pragma once

#include "Platform/Ads/AdTypes.h"
#include "Vorn.Ads/Max/MaxAdInfo.h"

namespace Vorn::Ads::Max
{
// The mediation service's ad info and error info as the ad records read them.
MaxAdInfo ToMaxAdInfo(const Platform::AdInfo& info);
MaxErrorInfo ToMaxErrorInfo(const Platform::AdErrorInfo& info);
// The waterfall's name and test name for the loaders' log lines, "NULL" each when missing.
std::string WaterfallLogText(const Platform::AdInfo& info);
} // namespace Vorn::Ads::Max
