#pragma once

#include "Engine/Audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace Engine
{
// What the audio system needs from a mixer. A voice is one independently controlled playback
// slot; every AudioSource owns one.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;

    virtual const char* Name() const = 0;
    // Backend data for a clip made from WAV bytes; null when the backend cannot use them.
    // The null backend needs none and returns an empty pointer that still counts as success.
    virtual bool PrepareClip(std::string_view wavBytes, std::shared_ptr<void>& native) = 0;

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Starts clip from its beginning; volume is already 0 when muted.
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // The voice has a clip under way (paused counts: it has not finished).
    virtual bool IsSounding(int voice) const = 0;
};
} // namespace Engine
