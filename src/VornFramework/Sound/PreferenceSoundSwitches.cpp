/*
 * Forwards each switch to its own saved boolean and keeps no copy in the object, so every read
 * goes through the saved values and all instances share the same switches.
 */
#include "VornFramework/Sound/PreferenceSoundSwitches.h"

#include "Vorn.Runtime/Utils/SavableValue.h"

namespace VornFramework
{
bool PreferenceSoundSwitches::EnableMusic() const
{
    return Vorn::SavableValues::LoadBool(MusicKey, true);
}

void PreferenceSoundSwitches::SetEnableMusic(bool enable)
{
    Vorn::SavableValues::SaveBool(MusicKey, enable);
}

bool PreferenceSoundSwitches::EnableSound() const
{
    return Vorn::SavableValues::LoadBool(SoundKey, true);
}

void PreferenceSoundSwitches::SetEnableSound(bool enable)
{
    Vorn::SavableValues::SaveBool(SoundKey, enable);
}
} // namespace VornFramework
