/*
 * Forwards each call to its owner and keeps no state, so a reader gets the owner's current value.
 * The start flags come from VornSDK, the level, play count and payer flag from its model, and the
 * identifiers from ZEBConfig.
 */
#include "VornSDK/VornSDKAnalyticsContext.h"

#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKModel.h"

namespace Vorn
{
bool VornSDKAnalyticsContext::IsInitialSuccess()
{
    return VornSDK::IsInitialSuccess();
}

bool VornSDKAnalyticsContext::IsFirebaseReady()
{
    return VornSDK::IsFirebaseReady();
}

int VornSDKAnalyticsContext::ModelBLevel()
{
    return VornSDK::Model().BLevel();
}

// The model drops a lower value with only a logged warning: with 12 held, setting 9 leaves 12,
// which ModelBLevel() then shows.
void VornSDKAnalyticsContext::SetModelBLevel(int bLevel)
{
    VornSDK::Model().SetBLevel(bLevel);
}

int VornSDKAnalyticsContext::ModelBPlay()
{
    return VornSDK::Model().BPlay();
}

void VornSDKAnalyticsContext::SetModelBPlay(int bPlay)
{
    VornSDK::Model().SetBPlay(bPlay);
}

// Derived from the purchase records: true as soon as one exists, restored ones included.
bool VornSDKAnalyticsContext::ModelIsPayer()
{
    return VornSDK::Model().IsIapUser();
}

std::string VornSDKAnalyticsContext::Uid()
{
    return ZEBConfig::ZEB_UID();
}

std::string VornSDKAnalyticsContext::DeviceId()
{
    return ZEBConfig::ZEB_DEVICE_ID();
}

std::string VornSDKAnalyticsContext::FirstOpenTime()
{
    return ZEBConfig::FIRST_OPEN_TIME();
}

std::string VornSDKAnalyticsContext::UserCreatedTimestamp()
{
    return ZEBConfig::USER_CREATED_TIMESTAMP();
}

std::string VornSDKAnalyticsContext::Idfa()
{
    return ZEBConfig::IDFA();
}

std::string VornSDKAnalyticsContext::Idfv()
{
    return ZEBConfig::IDFV();
}

std::string VornSDKAnalyticsContext::AndroidId()
{
    return ZEBConfig::ANDROID_ID();
}
} // namespace Vorn
