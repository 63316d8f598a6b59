#include "GameServices/AppAnalyticsContext.h"

#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"

namespace VornFramework
{
AppAnalyticsContext::PlayerSnapshot AppAnalyticsContext::ReadPlayer()
{
    return {};
}

void AppAnalyticsContext::SetPlayerBestLevel(int) {}

bool AppAnalyticsContext::PushNotificationEnabled()
{
    return false;
}

void AppAnalyticsContext::CheckNotificationOnLevelEnd(int) {}

void AppAnalyticsContext::SetSdkBuyNoAds(bool) {}

std::string AppAnalyticsContext::SdkDeviceId()
{
    return Vorn::AnalyticsEnvironment::DeviceId();
}

bool AppAnalyticsContext::IsFirebaseReady()
{
    return Vorn::CloudPlatformState::IsFirebaseInitialized();
}
} // namespace VornFramework
