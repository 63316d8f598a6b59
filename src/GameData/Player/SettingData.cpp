/*
 * Keeps four on/off switches in memory and mirrors them in the preference store as 1 or 0. Init
 * loads them, and each setter updates the field and its preference together. The music switch also
 * calls a process-wide muter callback, which is shared by all instances and guarded by a mutex.
 */
#include "GameData/Player/SettingData.h"

#include "Engine/Storage/PreferenceStore.h"

#include <mutex>
#include <utility>

namespace VornFramework
{
namespace
{
// Guards gAdAudioMuter, which can be replaced while SetEnableMusic is reading it.
std::mutex gMuterMutex;
std::function<void(bool)> gAdAudioMuter;

Engine::PreferenceStore& Store()
{
    return Engine::PreferenceStore::Default();
}

void Write(const char* key, bool value)
{
    Store().SetInt(key, value ? 1 : 0);
}

// Loads a stored switch without its side effects; a missing one goes through its setter.
template <class Setter> void Load(const char* key, bool& field, Setter set)
{
    if (Store().HasKey(key))
        field = Store().GetInt(key, 1) != 0;
    else
        set(true);
}
} // namespace

// A stored music switch is loaded without calling the muter; only a missing one goes through
// SetEnableMusic and reaches it.
void SettingData::Init()
{
    Load(KeyPushNotification, _enablePushNotification, [this](bool v) { SetEnablePushNotification(v); });
    Load(KeyVibration, _enableVibration, [this](bool v) { SetEnableVibration(v); });
    Load(KeyMusic, _enableMusic, [this](bool v) { SetEnableMusic(v); });
    Load(KeySound, _enableSound, [this](bool v) { SetEnableSound(v); });
}

void SettingData::SetEnablePushNotification(bool value)
{
    _enablePushNotification = value;
    Write(KeyPushNotification, value);
}

void SettingData::SetEnableVibration(bool value)
{
    _enableVibration = value;
    Write(KeyVibration, value);
}

void SettingData::SetEnableMusic(bool value)
{
    _enableMusic = value;
    Write(KeyMusic, value);
    std::function<void(bool)> muter;
    {
        // The callback is copied under the lock and called after its release. Called with the lock
        // held, a muter that itself calls SetAdAudioMuter would deadlock, as std::mutex is not
        // recursive.
        std::lock_guard lock(gMuterMutex);
        muter = gAdAudioMuter;
    }
    if (muter)
        muter(!value);
}

void SettingData::SetEnableSound(bool value)
{
    _enableSound = value;
    Write(KeySound, value);
}

// Only stores the callback: it first runs at the next SetEnableMusic. An empty function turns the
// muting off again.
void SettingData::SetAdAudioMuter(std::function<void(bool muted)> muter)
{
    std::lock_guard lock(gMuterMutex);
    gAdAudioMuter = std::move(muter);
}
} // namespace VornFramework
