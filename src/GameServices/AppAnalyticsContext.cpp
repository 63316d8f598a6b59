#include "GameServices/AppAnalyticsContext.h"

#include "GameData/Player/GameGlobalData.h"
#include "GameServices/VornSDKService.h"
#include "VornSDK/VornSDK.h"

namespace VornFramework
{
AppAnalyticsContext::PlayerSnapshot AppAnalyticsContext::ReadPlayer()
{
    PlayerSnapshot snapshot;
    const ::VornFramework::PlayerData* player = GameGlobalData::PlayerData();
    if (!player)
        return snapshot;
    snapshot.star = player->Star();
    snapshot.hint = player->PropHint();
    snapshot.shuffle = player->PropShuffle();
    snapshot.refill = player->PropRefill();
    snapshot.coin = player->Coin();
    snapshot.bestLevel = player->BLevel();
    snapshot.noAds = player->NoAD();
    return snapshot;
}

void AppAnalyticsContext::SetPlayerBestLevel(int level)
{
    if (::VornFramework::PlayerData* player = GameGlobalData::PlayerData())
        player->SetBLevel(level);
}

bool AppAnalyticsContext::PushNotificationEnabled()
{
    return GameGlobalData::SettingData().EnablePushNotification();
}

void AppAnalyticsContext::CheckNotificationOnLevelEnd(int level)
{
    VornSDKService::CheckNotificationOnLevelEnd(level);
}

// The facade's ad-free switch comes with its ad calls; until then there is nothing to set.
void AppAnalyticsContext::SetSdkBuyNoAds(bool) {}

std::string AppAnalyticsContext::SdkDeviceId()
{
    return Vorn::VornSDK::DeviceId();
}

bool AppAnalyticsContext::IsFirebaseReady()
{
    return Vorn::VornSDK::IsFirebaseReady();
}
} // namespace VornFramework
