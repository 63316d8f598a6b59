#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace Engine
{
// One playback slot on an object: a clip with volume, mute and loop. Muting keeps the clip
// running silently, so unmuting brings it back where it is. Pitch and spatial blend are kept for
// callers that set them; everything plays at its own pitch, in 2D.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return _clip; }
    // Takes effect with the next Play.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    // Starts the clip from its beginning; a paused source resumes where it was instead.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding and not paused (muted counts as playing).
    bool IsPlaying() const;
    bool IsPaused() const;

private:
    int Voice();
    bool VoiceIsCurrent() const;
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    float _pitch = 1.0f;
    float _spatialBlend = 0.0f;
    bool _paused = false;
    int _voice = -1;
    int _generation = -1;
};
} // namespace Engine
