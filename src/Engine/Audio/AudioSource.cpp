/*
 * Drives one backend voice, created on the first Play that has a clip. The handle counts only for
 * the backend generation it came from; after a replacement the other calls skip the backend until
 * Play obtains a new voice. Volume, mute and loop live in the source, so Play can pass them to any
 * voice.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

namespace Engine
{
AudioSource::~AudioSource()
{
    if (VoiceIsCurrent())
        AudioSystem::Instance().Backend().DestroyVoice(_voice);
}

bool AudioSource::VoiceIsCurrent() const
{
    // Asks IsInitialised rather than Backend(), which would open a device just to answer.
    auto& system = AudioSystem::Instance();
    return _voice >= 0 && system.IsInitialised() && _generation == system.Generation();
}

int AudioSource::Voice()
{
    if (!VoiceIsCurrent())
    {
        auto& system = AudioSystem::Instance();
        // Backend() may initialise the system and raise the generation, so the generation is read
        // afterwards.
        _voice = system.Backend().CreateVoice();
        _generation = system.Generation();
        _paused = false;
    }
    return _voice;
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (VoiceIsCurrent())
        AudioSystem::Instance().Backend().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    if (VoiceIsCurrent())
        AudioSystem::Instance().Backend().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::Play()
{
    // A pause from a replaced backend cannot be resumed, so the clip then starts over.
    if (_paused && VoiceIsCurrent())
    {
        UnPause();
        return;
    }
    if (!_clip)
        return;
    int voice = Voice();
    _paused = false;
    AudioSystem::Instance().Backend().Play(voice, *_clip, _loop, EffectiveVolume());
}

void AudioSource::Stop()
{
    _paused = false;
    if (VoiceIsCurrent())
        AudioSystem::Instance().Backend().Stop(_voice);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    _paused = true;
    AudioSystem::Instance().Backend().Pause(_voice);
}

void AudioSource::UnPause()
{
    if (!_paused || !VoiceIsCurrent())
        return;
    _paused = false;
    AudioSystem::Instance().Backend().Resume(_voice);
}

bool AudioSource::IsPlaying() const
{
    return !_paused && VoiceIsCurrent() && AudioSystem::Instance().Backend().IsSounding(_voice);
}

bool AudioSource::IsPaused() const
{
    return _paused && VoiceIsCurrent();
}
} // namespace Engine
