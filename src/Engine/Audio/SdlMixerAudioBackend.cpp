/*
 * Maps each voice to the SDL_mixer channel of the same number. Open must succeed before voices or
 * clips are made, and the destructor does nothing unless it did. Channels are added on demand and
 * recycled through a free list, so their number follows the most voices alive at once.
 */
#include "Engine/Audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
int MixerVolume(float volume)
{
    // Clamping also keeps negative values out of Mix_Volume, which treats them as a query. With a
    // maximum of 128, 0.3 gives 38.4 and rounds to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

bool SdlMixerAudioBackend::Open(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _open = true;
    // Drops the channels SDL_mixer opens by default, so its count matches _channels at 0.
    Mix_AllocateChannels(0);
    return true;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend()
{
    if (!_open)
        return;
    Mix_HaltChannel(-1);
    if (_leaveOpen)
    {
        SDL_PauseAudio(1);
        return;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::PrepareClip(std::string_view wavBytes, std::shared_ptr<void>& native)
{
    SDL_RWops* rw = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
    // The 1 hands rw over to the loader, which closes it even on failure.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr)
        return false;
    native = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return true;
}

int SdlMixerAudioBackend::CreateVoice()
{
    if (!_freeVoices.empty())
    {
        int voice = _freeVoices.back();
        _freeVoices.pop_back();
        return voice;
    }
    // With channels 0 to 2 in use, this grows the count to 4 and returns 3.
    _channels = Mix_AllocateChannels(_channels + 1);
    return _channels - 1;
}

void SdlMixerAudioBackend::DestroyVoice(int voice)
{
    Mix_HaltChannel(voice);
    _freeVoices.push_back(voice);
}

void SdlMixerAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume)
{
    auto* chunk = static_cast<Mix_Chunk*>(clip.Native());
    if (chunk == nullptr)
        return;
    // Set before playback, so the clip does not start at the channel's previous volume.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlMixerAudioBackend::Stop(int voice)
{
    Mix_HaltChannel(voice);
}
void SdlMixerAudioBackend::Pause(int voice)
{
    Mix_Pause(voice);
}
void SdlMixerAudioBackend::Resume(int voice)
{
    Mix_Resume(voice);
}
void SdlMixerAudioBackend::SetVolume(int voice, float volume)
{
    Mix_Volume(voice, MixerVolume(volume));
}
bool SdlMixerAudioBackend::IsSounding(int voice) const
{
    // Mix_Playing also counts paused channels, as the interface requires.
    return Mix_Playing(voice) != 0;
}
} // namespace Engine
