#pragma once

#include "Engine/Audio/IAudioBackend.h"

#include <string>
#include <vector>

namespace Engine
{
// SDL_mixer: one mixer channel per voice, grown as sources are created.
class SdlMixerAudioBackend final : public IAudioBackend
{
public:
    // Opens the audio device; false (with the reason in error) when there is none.
    bool Open(std::string& error);
    ~SdlMixerAudioBackend() override;
    // At the end of the process: silences the device and leaves closing it to the process end.
    // Closing waits for SDL's device thread (up to two buffers, ~50 ms) for nothing.
    void LeaveOpen() { _leaveOpen = true; }

    const char* Name() const override { return "SDL_mixer"; }
    bool PrepareClip(std::string_view wavBytes, std::shared_ptr<void>& native) override;
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsSounding(int voice) const override;

private:
    bool _open = false;
    bool _leaveOpen = false;
    int _channels = 0;
    std::vector<int> _freeVoices;
};
} // namespace Engine
