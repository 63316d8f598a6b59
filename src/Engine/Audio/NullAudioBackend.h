#pragma once

#include "Engine/Audio/IAudioBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
// Plays nothing, but keeps time: a voice sounds for its clip's length on the engine clock
// (unscaled, so tests step it with Application::Tick) and every Play is recorded.
class NullAudioBackend final : public IAudioBackend
{
public:
    struct PlayRecord
    {
        int voice;
        std::string clip;
        bool loop;
        // 0 when the source was muted.
        float volume;
        // Engine::Time::UnscaledTime() when it started.
        double time;
    };

    const char* Name() const override { return "null"; }
    bool PrepareClip(std::string_view wavBytes, std::shared_ptr<void>& native) override;
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsSounding(int voice) const override;

    const std::vector<PlayRecord>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    // Current volume of a voice (0 while muted).
    float VolumeOf(int voice) const;
    bool IsPaused(int voice) const;

private:
    struct Voice
    {
        float length = 0.0f;
        bool active = false;
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
        double startedAt = 0.0;
        // Seconds played before the current pause.
        double pausedElapsed = 0.0;
    };

    double Elapsed(const Voice& voice) const;

    std::unordered_map<int, Voice> _voices;
    int _nextVoice = 0;
    std::vector<PlayRecord> _played;
};
} // namespace Engine
