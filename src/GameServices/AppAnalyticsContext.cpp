#include "GameServices/AppAnalyticsContext.h"

#include "GameData/Cloud/FirebaseUtil.h"
#include "GameData/Player/GameGlobalData.h"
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

// The game service's notification request after a level and the facade's ad-free switch come
// with their own parts of the facade; until those stand there is nothing to ask.
void AppAnalyticsContext::CheckNotificationOnLevelEnd(int)
{
}

void AppAnalyticsContext::SetSdkBuyNoAds(bool)
{
}

std::string AppAnalyticsContext::SdkDeviceId()
{
    return Vorn::VornSDK::DeviceId();
}

bool AppAnalyticsContext::IsFirebaseReady()
{
    return FirebaseUtil::IsFirebaseInitialized();
}
} // namespace VornFramework
