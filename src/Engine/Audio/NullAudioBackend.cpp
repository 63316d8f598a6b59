/*
 * Simulates a mixer by keeping each voice's state in a map and working out from the engine clock
 * whether it would still be heard. Play stamps a start time, Pause and Resume shift it, and
 * IsSounding compares the elapsed time with the clip length. A call for an unknown voice changes
 * nothing, and queries report it as silent.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include "Engine/Core/Time.h"

namespace Engine
{
bool NullAudioBackend::PrepareClip(std::string_view, std::shared_ptr<void>& native)
{
    native.reset();
    return true;
}

int NullAudioBackend::CreateVoice()
{
    // Ids only count up, so the id of a destroyed voice does not come to mean a newer one.
    int id = _nextVoice++;
    _voices.emplace(id, Voice{});
    return id;
}

void NullAudioBackend::DestroyVoice(int voice)
{
    _voices.erase(voice);
}

void NullAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume)
{
    auto it = _voices.find(voice);
    if (it == _voices.end())
        return;
    // Replaces the whole state, so an earlier pause or clip does not carry over.
    it->second = Voice{clip.Length(), true, loop, false, volume, Time::UnscaledTime(), 0.0};
    _played.push_back({voice, clip.Name(), loop, volume, Time::UnscaledTime()});
}

void NullAudioBackend::Stop(int voice)
{
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.active = false;
}

void NullAudioBackend::Pause(int voice)
{
    auto it = _voices.find(voice);
    if (it == _voices.end() || !it->second.active || it->second.paused)
        return;
    it->second.pausedElapsed = Elapsed(it->second);
    it->second.paused = true;
}

void NullAudioBackend::Resume(int voice)
{
    auto it = _voices.find(voice);
    if (it == _voices.end() || !it->second.paused)
        return;
    it->second.paused = false;
    // Moves the start forward by the time spent paused: started at 10 and paused at 13 gives 3
    // seconds played, so resuming at 20 sets the start to 17.
    it->second.startedAt = Time::UnscaledTime() - it->second.pausedElapsed;
}

void NullAudioBackend::SetVolume(int voice, float volume)
{
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.volume = volume;
}

double NullAudioBackend::Elapsed(const Voice& voice) const
{
    return voice.paused ? voice.pausedElapsed : Time::UnscaledTime() - voice.startedAt;
}

bool NullAudioBackend::IsSounding(int voice) const
{
    auto it = _voices.find(voice);
    if (it == _voices.end() || !it->second.active)
        return false;
    return it->second.loop || Elapsed(it->second) < it->second.length;
}

float NullAudioBackend::VolumeOf(int voice) const
{
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.volume;
}

bool NullAudioBackend::IsPaused(int voice) const
{
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.paused;
}
} // namespace Engine
