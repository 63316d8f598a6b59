#include "Views/Level/LevelFeatures.h"

#include "VornSDK/VornSDK.h"

namespace TileGamePlay
{
namespace
{
std::unique_ptr<ILevelFeatures>& Installed()
{
    static std::unique_ptr<ILevelFeatures> features = std::make_unique<ILevelFeatures>();
    return features;
}
} // namespace

// The banner is the SDK's; a request before its ads are ready waits there.
void ILevelFeatures::ShowBanner(const std::string& placement)
{
    Vorn::VornSDK::ShowBanner(placement);
}

void ILevelFeatures::HideBanner()
{
    Vorn::VornSDK::HideBanner();
}

ILevelFeatures& LevelFeatures::Get()
{
    return *Installed();
}

void LevelFeatures::Set(std::unique_ptr<ILevelFeatures> features)
{
    Installed() = features ? std::move(features) : std::make_unique<ILevelFeatures>();
}
} // namespace TileGamePlay
