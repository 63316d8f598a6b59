#include "Views/Level/LevelFeatures.h"

#include "Vorn.Runtime/Log/Log.h"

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

// No ad layer shows banners yet: the call is only logged.
void ILevelFeatures::ShowBanner(const std::string& placement)
{
    Vorn::Log::I("Level", "banner requested: " + placement);
}

void ILevelFeatures::HideBanner()
{
    Vorn::Log::I("Level", "banner hidden");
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
