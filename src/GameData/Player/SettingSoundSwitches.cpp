/*
 * Forwards each music and sound switch call straight to the settings record held by GameGlobalData
 * and keeps no copy, so a read returns what that record holds at that moment.
 */
#include "GameData/Player/SettingSoundSwitches.h"

#include "GameData/Player/GameGlobalData.h"

namespace VornFramework
{
bool SettingSoundSwitches::EnableMusic() const
{
    return GameGlobalData::SettingData().EnableMusic();
}

void SettingSoundSwitches::SetEnableMusic(bool enable)
{
    GameGlobalData::SettingData().SetEnableMusic(enable);
}

bool SettingSoundSwitches::EnableSound() const
{
    return GameGlobalData::SettingData().EnableSound();
}

void SettingSoundSwitches::SetEnableSound(bool enable)
{
    GameGlobalData::SettingData().SetEnableSound(enable);
}
} // namespace VornFramework
