#pragma once

#include <string>

namespace VornFramework
{
// What the analytics vocabulary reads and writes of the rest of the game and the SDK: the player
// record and settings, the game service's notification check and the facade's ad-free switch.
class AppAnalyticsContext
{
public:
    struct PlayerSnapshot
    {
        int star = 0;
        int hint = 0;
        int shuffle = 0;
        // The change-picture booster.
        int refill = 0;
        int coin = 0;
        int bestLevel = 0;
        bool noAds = false;
    };

    static PlayerSnapshot ReadPlayer();
    // The record saves itself on every change.
    static void SetPlayerBestLevel(int level);
    static bool PushNotificationEnabled();
    static void CheckNotificationOnLevelEnd(int level);
    static void SetSdkBuyNoAds(bool value);
    static std::string SdkDeviceId();
    static bool IsFirebaseReady();
};
} // namespace VornFramework
