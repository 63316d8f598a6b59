#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Handle.h"
#include "VornFramework/Singleton/MonoSingleton.h"
#include "VornFramework/Sound/ISoundSwitches.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AudioSource;
}

namespace VornFramework
{
// The game's music and effects: one looping music source and a pool of effect sources (8 at
// first, one more whenever all are busy). Clips come from the asset catalogue under the labels
// "music" and "sound" and are found by their asset names. The two mutes follow the player's
// switches; while the app is paused no effect starts and a music change waits for the resume.
// Muting never stops playback. Main thread only.
class SoundManager : public MonoSingleton<SoundManager>
{
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::CreateOnNewGameObject}; }

    static constexpr const char* TAG = "SoundManager";
    static constexpr const char* MusicLabel = "music";
    static constexpr const char* SoundLabel = "sound";
    static constexpr int InitialSoundSources = 8;

    std::vector<Engine::AudioClipPtr> MusicClips;
    std::vector<Engine::AudioClipPtr> SoundClips;

    // Creates the sources and loads both labels; callBack runs once both loads have completed.
    void InitSoundManager(std::function<void()> callBack);
    void PlayMusic(std::string_view name);
    void PlaySound(std::string_view name, bool loop = false, float pitch = 1.0f);
    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);
    void StopBackMusic();
    void ResumeBackMusic();
    void OnAppPaused(bool paused);

    Engine::AudioClipPtr GetMusicClip(std::string_view name) const;
    Engine::AudioClipPtr GetSoundClip(std::string_view name) const;
    static bool IsSameClip(const Engine::AudioClipPtr& a, const Engine::AudioClipPtr& b);
    // The first idle effect source, or a new one when all are playing.
    Engine::AudioSource* GetFreeSource();

    Engine::AudioSource* MusicSource() const { return _musicSource.Get(); }
    std::vector<Engine::AudioSource*> SoundSources() const;
    bool IsAppPaused() const { return _isAppPaused; }
    const std::string& ChangedMusicName() const { return _changedMusicName; }

    // Where the switches are read and written; preferences until the settings record takes over.
    static ISoundSwitches& Switches();
    static void SetSwitches(std::unique_ptr<ISoundSwitches> switches);

private:
    Engine::AudioSource* AddSoundSource();
    void OnClipsLoaded(bool music, const std::vector<Engine::AssetPtr>& assets);

    Engine::Handle<Engine::AudioSource> _musicSource;
    std::vector<Engine::Handle<Engine::AudioSource>> _soundSources;
    bool _isAppPaused = false;
    std::string _changedMusicName;
    bool _musicLoaded = false;
    bool _soundLoaded = false;
    std::function<void()> _initCallBack;
};
} // namespace VornFramework
