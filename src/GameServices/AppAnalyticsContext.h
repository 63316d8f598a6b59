#pragma once

#include <functional>
#include <optional>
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
        int level = 0;
        int star = 0;
        int hint = 0;
        int shuffle = 0;
        // The change-picture booster.
        int refill = 0;
        int coin = 0;
        int bestLevel = 0;
        bool noAds = false;
    };

    // The player record and settings read through these, which the game data set once the record
    // is read; until then there is no record (an empty snapshot) and no notifications.
    struct Readers
    {
        std::function<std::optional<PlayerSnapshot>()> player;
        std::function<void(int level)> setBestLevel;
        std::function<bool()> pushNotificationEnabled;
    };
    static void SetReaders(Readers readers);

    static PlayerSnapshot ReadPlayer();
    // The record's current level, or nullopt without a record.
    static std::optional<int> CurrentLevel();
    // The record saves itself on every change.
    static void SetPlayerBestLevel(int level);
    static bool PushNotificationEnabled();
    static void CheckNotificationOnLevelEnd(int level);
    static void SetSdkBuyNoAds(bool value);
    static std::string SdkDeviceId();
    static bool IsFirebaseReady();
};
} // namespace VornFramework
