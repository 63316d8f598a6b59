#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class Asset;
class NullAudioBackend;

enum class EAudioBackend
{
    Mixer,
    Null,
};

// Owner of the audio backend. Audio is optional: when the mixer cannot open a device (no
// SDL_AUDIODRIVER in a headless run, no sound card) it logs once and the null backend takes over,
// so sources behave the same, silently. Main thread only.
class AudioSystem
{
public:
    static AudioSystem& Instance();

    // Replaces the backend. Clips made before belong to the old one and must be made again.
    void Initialise(EAudioBackend preferred = EAudioBackend::Mixer);
    void Shutdown();
    // The process is ending: Shutdown silences the device and leaves it to the process end.
    void LeaveDeviceOpenAtShutdown() { _leaveOpen = true; }
    bool IsInitialised() const { return _backend != nullptr; }

    // The backend, opening the mixer on first use.
    IAudioBackend& Backend();
    // Changes each time the backend is replaced, so sources know their voice is stale.
    int Generation() const { return _generation; }
    // The null backend while it is the active one, else null.
    NullAudioBackend* Null();

    // Null (with one log line naming the clip) when the bytes are no usable WAV.
    AudioClipPtr CreateClip(std::string name, std::string_view wavBytes);
    // Named after the asset ("button" for sounds/button.wav).
    AudioClipPtr CreateClip(const Asset& asset);

private:
    std::unique_ptr<IAudioBackend> _backend;
    NullAudioBackend* _null = nullptr;
    int _generation = 0;
    bool _leaveOpen = false;
};
} // namespace Engine
