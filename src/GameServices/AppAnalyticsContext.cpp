/*
 * Connects the analytics code to the player record through installed functions and to the SDK
 * through plain forwarding calls. Until SetReaders runs, reads give empty defaults and writes of
 * the best level do nothing.
 */
#include "GameServices/AppAnalyticsContext.h"

#include "GameServices/VornSDKService.h"
#include "VornSDK/VornSDK.h"

namespace VornFramework
{
namespace
{
AppAnalyticsContext::Readers& Installed()
{
    // Created on first use, so it can be reached during static initialisation of other files.
    static AppAnalyticsContext::Readers readers;
    return readers;
}

// Gives nullopt both when no reader is installed and when the reader has no record.
std::optional<AppAnalyticsContext::PlayerSnapshot> TryReadPlayer()
{
    const auto& read = Installed().player;
    return read ? read() : std::nullopt;
}
} // namespace

void AppAnalyticsContext::SetReaders(Readers readers)
{
    // Replaces the whole set, so a function left empty in the new one drops the earlier one.
    Installed() = std::move(readers);
}

AppAnalyticsContext::PlayerSnapshot AppAnalyticsContext::ReadPlayer()
{
    return TryReadPlayer().value_or(PlayerSnapshot{});
}

std::optional<int> AppAnalyticsContext::CurrentLevel()
{
    auto player = TryReadPlayer();
    return player ? std::optional<int>(player->level) : std::nullopt;
}

void AppAnalyticsContext::SetPlayerBestLevel(int level)
{
    if (Installed().setBestLevel)
        Installed().setBestLevel(level);
}

bool AppAnalyticsContext::PushNotificationEnabled()
{
    // Tested first because calling an empty std::function throws.
    return Installed().pushNotificationEnabled && Installed().pushNotificationEnabled();
}

void AppAnalyticsContext::CheckNotificationOnLevelEnd(int level)
{
    VornSDKService::CheckNotificationOnLevelEnd(level);
}

void AppAnalyticsContext::SetSdkBuyNoAds(bool value)
{
    VornSDKService::SetBuyNoAds(value);
}

std::string AppAnalyticsContext::SdkDeviceId()
{
    return Vorn::VornSDK::DeviceId();
}

bool AppAnalyticsContext::IsFirebaseReady()
{
    return Vorn::VornSDK::IsFirebaseReady();
}
} // namespace VornFramework
