/*
 * Maps each player switch to the place that stores it and the service that must hear of it. IsOn
 * reads the stored setting, and Change applies, stores and, where there is an event, reports a new
 * one. Bind joins the two on a toggle, and Refresh only pushes the stored state back to it.
 */
#include "Views/Setting/SettingSwitches.h"

#include "GameData/Player/GameGlobalData.h"
#include "GameData/Player/SettingData.h"
#include "GameServices/AppAnalytics.h"
#include "VornFramework/Sound/SoundManager.h"
#include "VornFramework/UI/BtnToggle.h"
#include "VornSDK/VornSDK.h"

using VornFramework::AppAnalytics;
using VornFramework::GameGlobalData;

bool SettingSwitches::IsOn(ESwitch which)
{
    const VornFramework::SettingData& settings = GameGlobalData::SettingData();
    switch (which)
    {
    case ESwitch::Music:
        return settings.EnableMusic();
    case ESwitch::Sound:
        return settings.EnableSound();
    case ESwitch::Vibration:
        return settings.EnableVibration();
    case ESwitch::Notification:
        return settings.EnablePushNotification();
    }
    // Reached only by a value outside the enum, which counts as off. Without a default case the
    // compiler can warn about a new switch left out above.
    return false;
}

void SettingSwitches::Change(ESwitch which, bool on, VornFramework::ESettingSource source)
{
    switch (which)
    {
    case ESwitch::Music:
        // The sound manager stores the switch with the mute.
        VornFramework::SoundManager::Instance()->SetMusicMute(!on);
        AppAnalytics::SettingMusic(source, on);
        break;
    case ESwitch::Sound:
        // Mute is the opposite of the switch, hence the negation: on = true passes false.
        VornFramework::SoundManager::Instance()->SetSoundMute(!on);
        AppAnalytics::SettingSound(source, on);
        break;
    case ESwitch::Vibration:
        GameGlobalData::SettingData().SetEnableVibration(on);
        AppAnalytics::SettingVibration(source, on);
        break;
    case ESwitch::Notification:
        GameGlobalData::SettingData().SetEnablePushNotification(on);
        Vorn::VornSDK::SetPushServiceEnabled(on);
        break;
    }
}

void SettingSwitches::Bind(VornFramework::BtnToggle* toggle, ESwitch which,
                           VornFramework::ESettingSource source)
{
    // The lambda outlives this call, so it copies both arguments.
    if (toggle)
        toggle->InitToggle(IsOn(which), [which, source](bool on) { Change(which, on, source); });
}

void SettingSwitches::Refresh(VornFramework::BtnToggle* toggle, ESwitch which)
{
    if (toggle)
        toggle->SetIsOn(IsOn(which));
}
