#include "VornSDK/VornSDKAnalyticsContext.h"

#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsEnvironment.h"
#include "Vorn.Runtime/Analytics/CloudPlatformState.h"

#include <algorithm>
#include <atomic>

namespace Vorn
{
namespace
{
std::atomic<int> g_bLevel = 0;
std::atomic<int> g_bPlay = 0;
} // namespace

bool VornSDKAnalyticsContext::IsInitialSuccess()
{
    return Analytics::IsInitialized();
}

bool VornSDKAnalyticsContext::IsFirebaseReady()
{
    return CloudPlatformState::IsFirebaseInitialized();
}

int VornSDKAnalyticsContext::ModelBLevel()
{
    return g_bLevel;
}

void VornSDKAnalyticsContext::SetModelBLevel(int bLevel)
{
    g_bLevel = std::max(g_bLevel.load(), bLevel);
}

int VornSDKAnalyticsContext::ModelBPlay()
{
    return g_bPlay;
}

void VornSDKAnalyticsContext::SetModelBPlay(int bPlay)
{
    g_bPlay = bPlay;
}

bool VornSDKAnalyticsContext::ModelIsPayer()
{
    return false;
}

std::string VornSDKAnalyticsContext::Uid()
{
    return AnalyticsEnvironment::Uid();
}

std::string VornSDKAnalyticsContext::DeviceId()
{
    return AnalyticsEnvironment::DeviceId();
}

std::string VornSDKAnalyticsContext::FirstOpenTime()
{
    return AnalyticsEnvironment::FirstOpenTimeMs();
}

std::string VornSDKAnalyticsContext::UserCreatedTimestamp()
{
    return "";
}

std::string VornSDKAnalyticsContext::Idfa()
{
    return "no_support_for_android";
}

std::string VornSDKAnalyticsContext::Idfv()
{
    return "no_support_for_android";
}

std::string VornSDKAnalyticsContext::AndroidId()
{
    return "not_set";
}
} // namespace Vorn
