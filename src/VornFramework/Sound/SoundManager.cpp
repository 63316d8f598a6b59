/*
 * Plays background music on one source and effects on a growing pool, using clips loaded by label.
 * InitSoundManager creates the sources and then starts two loads; each one, loaded or failed, ends
 * in OnClipsLoaded, which builds the clips, requests the main track after the music load and runs
 * the start-up callback once both are through. Until its clips are there, a play request finds
 * nothing and is only logged. Mute settings go through the switches object, which is read when a
 * source is created and written by the mute setters.
 */
#include "VornFramework/Sound/SoundManager.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Sound/PreferenceSoundSwitches.h"
#include "VornFramework/UIModule/Internal/GuardedCall.h"

namespace VornFramework
{
namespace
{
std::unique_ptr<ISoundSwitches>& SwitchesSlot()
{
    // Never left null: SetSwitches falls back to the preferences when given null, so Switches can
    // dereference it without a check.
    static std::unique_ptr<ISoundSwitches> switches = std::make_unique<PreferenceSoundSwitches>();
    return switches;
}

Engine::AudioClipPtr FindClip(const std::vector<Engine::AudioClipPtr>& clips, std::string_view name)
{
    for (const auto& clip : clips)
        if (clip && clip->Name() == name)
            return clip;
    return nullptr;
}
} // namespace

ISoundSwitches& SoundManager::Switches()
{
    return *SwitchesSlot();
}

void SoundManager::SetSwitches(std::unique_ptr<ISoundSwitches> switches)
{
    // The previous object is destroyed here, so a reference obtained from Switches must not be
    // kept across this call.
    SwitchesSlot() = switches ? std::move(switches) : std::make_unique<PreferenceSoundSwitches>();
}

void SoundManager::InitSoundManager(std::function<void()> callBack)
{
    // Stored before the loads start, so it is in place even if one completes straight away.
    _initCallBack = std::move(callBack);
    Engine::AudioSource* music = GetGameObject()->AddComponent<Engine::AudioSource>();
    music->SetMute(!Switches().EnableMusic());
    music->SetVolume(1.0f);
    music->SetLoop(true);
    _musicSource = Engine::MakeHandle(music);

    _soundSources.reserve(InitialSoundSources);
    for (int i = 0; i < InitialSoundSources; ++i)
        AddSoundSource();

    // The handlers hold a handle instead of this, because a load can finish after the manager is
    // gone; the result is then ignored.
    auto self = GetHandle<SoundManager>();
    for (bool isMusic : {true, false})
    {
        // A failed load counts as an empty one, so start-up never waits for it.
        auto load = Engine::AssetCatalogue::Default().LoadByLabelAsync(isMusic ? MusicLabel : SoundLabel);
        load.Then(
            [self, isMusic](const std::vector<Engine::AssetPtr>& assets)
            {
                if (SoundManager* manager = self.Get())
                    manager->OnClipsLoaded(isMusic, assets);
            });
        load.Catch(
            [self, isMusic](const std::string& reason)
            {
                Engine::Debug::LogError(std::string("[Game] --- SoundManager: clips not loaded: ") + reason);
                if (SoundManager* manager = self.Get())
                    manager->OnClipsLoaded(isMusic, {});
            });
    }
}

void SoundManager::OnClipsLoaded(bool music, const std::vector<Engine::AssetPtr>& assets)
{
    auto& clips = music ? MusicClips : SoundClips;
    for (const Engine::AssetPtr& asset : assets)
    {
        // An asset that is invalid or gives no clip is skipped, and the rest of the load still
        // counts.
        if (asset && asset->IsValid())
            if (Engine::AudioClipPtr clip = Engine::AudioSystem::Instance().CreateClip(*asset))
                clips.push_back(std::move(clip));
    }
    // The clips hold what they need; the file bytes go back to the catalogue.
    Engine::AssetCatalogue::Default().Release(assets);
    if (music)
    {
        // After a failed load this only logs that the track is missing, and the flag below is
        // still set. While the app is paused, the name is kept for the resume.
        PlayMusic("main");
        _musicLoaded = true;
    }
    else
    {
        _soundLoaded = true;
    }
    if (_musicLoaded && _soundLoaded && _initCallBack)
    {
        // Taken out of the member before it runs, so it cannot be run a second time, even from
        // within itself.
        std::function<void()> callBack = std::move(_initCallBack);
        _initCallBack = nullptr;
        Detail::GuardedCall("SoundManager.InitSoundManager callback", callBack);
    }
}

void SoundManager::PlayMusic(std::string_view name)
{
    Engine::AudioSource* source = _musicSource.Get();
    if (source == nullptr)
    {
        Engine::Debug::LogError("[Game] --- SoundManager: _musicSource is Null");
        return;
    }
    if (_isAppPaused)
    {
        Engine::Debug::LogWarning("[Game] --- SoundManager: AppIsPaused, Delay play music: " +
                                  std::string(name));
        // Only the latest request survives: asking for one track and then another while paused
        // plays the second on resume. The name is not looked up until then, so an unknown one is
        // reported late.
        _changedMusicName = std::string(name);
        return;
    }
    Engine::AudioClipPtr clip = GetMusicClip(name);
    if (!clip)
    {
        Engine::Debug::LogError("[Game] --- SoundManager: NoMusic: " + std::string(name));
        return;
    }
    // Asking for the current track does not restart it. It does not resume it after StopBackMusic
    // either; that takes ResumeBackMusic.
    if (IsSameClip(source->Clip(), clip))
    {
        Engine::Debug::LogWarning("[Game] --- SoundManager: Same Bgm Skip: " + std::string(name));
        return;
    }
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void SoundManager::PlaySound(std::string_view name, bool loop, float pitch)
{
    // Unlike music, an effect requested during a pause is dropped and not played later.
    if (_isAppPaused)
        return;
    Engine::AudioClipPtr clip = GetSoundClip(name);
    if (!clip)
    {
        Vorn::Log::E(TAG, "找不到 {0} 名称的音效，检查输入参数", std::string(name));
        return;
    }
    Engine::AudioSource* source = GetFreeSource();
    // A reused source still carries the settings of its last effect, so loop and pitch are set on
    // each play.
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->SetSpatialBlend(0.0f);
    source->Play();
}

void SoundManager::SetMusicMute(bool mute)
{
    // Stored even when there is no music source; InitSoundManager reads the switch when it creates
    // one.
    Switches().SetEnableMusic(!mute);
    if (Engine::AudioSource* source = _musicSource.Get())
        source->SetMute(mute);
}

void SoundManager::SetSoundMute(bool mute)
{
    Switches().SetEnableSound(!mute);
    // Sources added to the pool later take their mute from the stored switch in AddSoundSource.
    for (Engine::AudioSource* source : SoundSources())
        source->SetMute(mute);
}

void SoundManager::StopBackMusic()
{
    if (Engine::AudioSource* source = _musicSource.Get())
        source->Pause();
}

void SoundManager::ResumeBackMusic()
{
    if (Engine::AudioSource* source = _musicSource.Get())
        source->Play();
}

void SoundManager::OnAppPaused(bool paused)
{
    // Updated before PlayMusic is called below, which would otherwise see the pause and put the
    // name aside again.
    _isAppPaused = paused;
    if (paused || _changedMusicName.empty())
        return;
    std::string name = std::move(_changedMusicName);
    // A moved-from string has unspecified contents, so it is cleared explicitly; leftover text
    // would count as a waiting track on the next resume.
    _changedMusicName.clear();
    PlayMusic(name);
}

Engine::AudioClipPtr SoundManager::GetMusicClip(std::string_view name) const
{
    return FindClip(MusicClips, name);
}

Engine::AudioClipPtr SoundManager::GetSoundClip(std::string_view name) const
{
    return FindClip(SoundClips, name);
}

bool SoundManager::IsSameClip(const Engine::AudioClipPtr& a, const Engine::AudioClipPtr& b)
{
    // Compares names, not objects. A missing clip matches nothing, so the first track on an empty
    // source is not skipped.
    return a && b && a->Name() == b->Name();
}

Engine::AudioSource* SoundManager::GetFreeSource()
{
    // Handles whose source no longer exists are passed over. With all 8 first sources playing, a
    // ninth effect adds one that stays in the pool for reuse.
    for (const auto& handle : _soundSources)
        if (Engine::AudioSource* source = handle.Get(); source && !source->IsPlaying())
            return source;
    return AddSoundSource();
}

Engine::AudioSource* SoundManager::AddSoundSource()
{
    Engine::AudioSource* source = GetGameObject()->AddComponent<Engine::AudioSource>();
    source->SetMute(!Switches().EnableSound());
    source->SetVolume(1.0f);
    _soundSources.push_back(Engine::MakeHandle(source));
    return source;
}

std::vector<Engine::AudioSource*> SoundManager::SoundSources() const
{
    std::vector<Engine::AudioSource*> sources;
    for (const auto& handle : _soundSources)
        if (Engine::AudioSource* source = handle.Get())
            sources.push_back(source);
    return sources;
}
} // namespace VornFramework
