/*
 * Holds one backend at a time, created on first use and replaced by Initialise, with the null
 * backend standing in when the mixer does not open. Clip creation goes through the active backend.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/SdlMixerAudioBackend.h"
#include "Engine/Debug.h"

#include <fmt/core.h>

namespace Engine
{
AudioSystem& AudioSystem::Instance()
{
    static AudioSystem system;
    return system;
}

void AudioSystem::Initialise(EAudioBackend preferred)
{
    Shutdown();
    // Raised whichever backend ends up installed, so voices taken earlier no longer match.
    ++_generation;
    if (preferred == EAudioBackend::Mixer)
    {
        auto mixer = std::make_unique<SdlMixerAudioBackend>();
        std::string error;
        if (mixer->Open(error))
        {
            _backend = std::move(mixer);
            return;
        }
        Debug::LogWarning(fmt::format("[Audio] cannot open the audio device ({}); sound is off", error));
    }
    auto null = std::make_unique<NullAudioBackend>();
    // Taken before the move, which empties the local pointer.
    _null = null.get();
    _backend = std::move(null);
}

void AudioSystem::Shutdown()
{
    // The cast gives null when there is no backend, so a repeated Shutdown is allowed. LeaveOpen
    // has to come before the reset that destroys the mixer.
    if (auto* mixer = dynamic_cast<SdlMixerAudioBackend*>(_backend.get()); mixer && _leaveOpen)
        mixer->LeaveOpen();
    _backend.reset();
    _null = nullptr;
}

IAudioBackend& AudioSystem::Backend()
{
    if (!_backend)
        Initialise(EAudioBackend::Mixer);
    return *_backend;
}

NullAudioBackend* AudioSystem::Null()
{
    // Called for its side effect: it makes sure a backend has been chosen before _null is read.
    Backend();
    return _null;
}

AudioClipPtr AudioSystem::CreateClip(std::string name, std::string_view wavBytes)
{
    auto format = AudioClip::ParseWav(wavBytes);
    std::shared_ptr<void> native;
    if (!format || !Backend().PrepareClip(wavBytes, native))
    {
        Debug::LogError(fmt::format("[Audio] clip '{}' is not a playable WAV file", name));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), *format, std::move(native));
}

AudioClipPtr AudioSystem::CreateClip(const Asset& asset)
{
    return CreateClip(asset.Name(), asset.Bytes());
}
} // namespace Engine
