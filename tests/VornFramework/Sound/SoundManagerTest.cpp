/*
 * Drives the sound manager against a null audio backend that records each clip started, so results
 * are read from clip names, source states and log lines. The fixture writes silent WAVs and a
 * catalogue to a temporary folder, swaps in switches held in memory and moves time by ticking
 * frames. InitSoundManager only asks for the clips; a later frame completes the loads, starts the
 * main music and runs the callback. Audio system, asset path, catalogue and switches are global,
 * so TearDown undoes what SetUp changed.
 */
#include "VornFramework/Sound/SoundManager.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Support/LogCapture.h"
#include "Support/SilentWav.h"
#include "Support/TempDir.h"
#include "VornFramework/Sound/PreferenceSoundSwitches.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using VornFramework::SoundManager;

// A silent mono 16-bit WAV.
using TestSupport::MakeSilentWav;

// Switches held in memory, so tests neither read nor write preferences.
class MemorySwitches final : public VornFramework::ISoundSwitches
{
public:
    bool music = true;
    bool sound = true;
    bool EnableMusic() const override { return music; }
    void SetEnableMusic(bool enable) override { music = enable; }
    bool EnableSound() const override { return sound; }
    void SetEnableSound(bool enable) override { sound = enable; }
};

// Gives every test a null backend, known clips and switches that are on, but does not start the
// manager, so a test can change clips or switches first and then call Started.
class SoundManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Application::Reset();
        // Clips have to end by ticked frames and not by the wall clock, or the effect reuse test
        // would depend on the speed of the machine.
        Engine::Time::SetManualRealtime(true);
        Engine::AudioSystem::Instance().Initialise(Engine::EAudioBackend::Null);
        auto switches = std::make_unique<MemorySwitches>();
        // The raw pointer is taken before the move, since the manager's side owns the object
        // afterwards. It may be used until TearDown hands over null.
        _switches = switches.get();
        SoundManager::SetSwitches(std::move(switches));
        // Has to be read before WriteClips points the path at the temporary folder.
        _savedAssets = Engine::Application::AssetsPath();
        WriteClips({{"Music/main", "music"},
                    {"Music/theme_2", "music"},
                    {"Music/theme_3", "music"},
                    {"Sounds/button", "sound"},
                    {"Sounds/select_tile", "sound"}});
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::AudioSystem::Instance().Shutdown();
        SoundManager::SetSwitches(nullptr);
        // The temporary folder is deleted with the fixture, so neither the global path nor the
        // default catalogue may go on referring to it.
        Engine::Application::SetAssetsPath(_savedAssets);
        Engine::AssetCatalogue::ResetDefault();
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    // A catalogue of clips: key -> label; music plays 10 s, effects 1 s.
    void WriteClips(const std::vector<std::pair<std::string, std::string>>& clips)
    {
        nlohmann::json assets = nlohmann::json::object();
        std::filesystem::create_directories(_assets / "sounds");
        for (const auto& [key, label] : clips)
        {
            // The part after the slash becomes the file name, so "Music/theme_2" gives "theme_2".
            // For a key without a slash, find returns npos, adding 1 wraps to 0, and the whole key
            // is used.
            const std::string name = key.substr(key.find('/') + 1);
            std::ofstream(_assets / "sounds" / (name + ".wav"), std::ios::binary)
                << MakeSilentWav(label == "music" ? 10.0 : 1.0);
            assets[key] = {{"path", "sounds/" + name + ".wav"}, {"labels", {label}}};
        }
        // A second call replaces the catalogue. WAVs from the first call stay on disk but are no
        // longer listed, which is how a test gets rid of a label; the reset below makes the new
        // list count.
        std::ofstream(_assets / "catalogue.json") << nlohmann::json{{"assets", assets}}.dump();
        Engine::Application::SetAssetsPath(_assets.Path().string());
        Engine::AssetCatalogue::ResetDefault();
    }

    // Returns the manager with its loads done and "main" playing if it was found, so the backend's
    // record then already holds one entry. The single step is what lets the loads complete.
    SoundManager* Started()
    {
        SoundManager* sound = SoundManager::Instance();
        sound->InitSoundManager([this] { ++_initCalls; });
        Step();
        return sound;
    }

    // With the default of 0.1 s a frame, ten steps make one second.
    static void Step(int frames = 1, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(dt);
    }
    static Engine::NullAudioBackend& Null() { return *Engine::AudioSystem::Instance().Null(); }
    // Lists music and effects together in the order they were started. A clip that only goes on or
    // is unpaused adds no entry, so the list also shows unwanted restarts.
    static std::vector<std::string> PlayedClips()
    {
        std::vector<std::string> names;
        for (const auto& record : Null().Played())
            names.push_back(record.clip);
        return names;
    }

    MemorySwitches* _switches = nullptr;
    int _initCalls = 0;
    // As a member it captures from before SetUp, so start-up messages are counted too.
    EngineTest::LogCapture log;

private:
    EngineTest::TempDir _assets;
    std::string _savedAssets;
};

TEST_F(SoundManagerTest, StartUpMakesTheSourcesLoadsBothLabelsAndPlaysTheMainMusic)
{
    SoundManager* sound = SoundManager::Instance();
    EXPECT_EQ(sound->GetGameObject()->Name(), "(Singleton)SoundManager");
    sound->InitSoundManager([this] { ++_initCalls; });
    EXPECT_EQ(_initCalls, 0); // the loads complete on a later frame
    Step();
    EXPECT_EQ(_initCalls, 1);
    EXPECT_EQ(sound->MusicClips.size(), 3u);
    EXPECT_EQ(sound->SoundClips.size(), 2u);
    // Eight effect sources are made in advance, before any effect is played.
    EXPECT_EQ(sound->SoundSources().size(), 8u);
    ASSERT_NE(sound->MusicSource(), nullptr);
    EXPECT_TRUE(sound->MusicSource()->Loop());
    EXPECT_EQ(sound->MusicSource()->Clip()->Name(), "main");
    // The main music starts by itself; the test never calls PlayMusic.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"main"}));
    // More frames must not run the start-up callback again.
    Step(5);
    EXPECT_EQ(_initCalls, 1);
}

TEST_F(SoundManagerTest, AFailedLabelLoadStillEndsTheStartUp)
{
    WriteClips({{"Sounds/button", "sound"}}); // no "music" label at all
    SoundManager* sound = Started();
    // The callback comes even though the music load failed, so whoever waits for it is not left
    // hanging.
    EXPECT_EQ(_initCalls, 1);
    EXPECT_TRUE(sound->MusicClips.empty());
    // Start-up still asks for "main" and reports that it is not there.
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: NoMusic: main"), 1u);
}

TEST_F(SoundManagerTest, TheSameMusicAgainGoesOnUndisturbed)
{
    SoundManager* sound = Started();
    // Two seconds into a clip of ten, so "main" is still playing when it is asked for again.
    Step(20);
    sound->PlayMusic("main");
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: Same Bgm Skip: main"), 1u);
    EXPECT_EQ(Null().Played().size(), 1u);
    sound->PlayMusic("theme_2");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"main", "theme_2"}));
    // An unknown name is logged and leaves the current music in place.
    sound->PlayMusic("nothing");
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: NoMusic: nothing"), 1u);
    EXPECT_EQ(sound->MusicSource()->Clip()->Name(), "theme_2");
}

TEST_F(SoundManagerTest, EffectsReuseIdleSourcesAndAddOneOnlyWhenAllAreBusy)
{
    SoundManager* sound = Started();
    // The first eight calls take the prepared sources; the ninth finds them busy and adds one.
    for (int i = 0; i < 9; ++i)
        sound->PlaySound("button");
    EXPECT_EQ(sound->SoundSources().size(), 9u);
    // Eleven frames make 1.1 s, safely past the end of a 1 s clip.
    Step(11); // the 1 s effects end
    sound->PlaySound("select_tile", false, 1.0f);
    EXPECT_EQ(sound->SoundSources().size(), 9u);
    // The search for an idle source begins at the front, so the first one is taken again and the
    // count stays at nine.
    EXPECT_EQ(sound->SoundSources().front()->Clip()->Name(), "select_tile");
    EXPECT_EQ(sound->SoundSources().front()->SpatialBlend(), 0.0f);
}

TEST_F(SoundManagerTest, AnUnknownEffectLogsATaggedErrorPerCall)
{
    SoundManager* sound = Started();
    // The same missing name twice gives two lines; errors are not merged.
    sound->PlaySound("missing");
    sound->PlaySound("missing");
    EXPECT_EQ(log.CountContaining("[SoundManager]::找不到 missing 名称的音效，检查输入参数"), 2u);
    EXPECT_EQ(Null().Played().size(), 1u); // only the music
}

TEST_F(SoundManagerTest, MutesFollowAndStoreTheSwitchesWithoutStoppingPlayback)
{
    // Set before start-up, so the sources have to take their mute from the switch when they are
    // made.
    _switches->sound = false;
    SoundManager* sound = Started();
    // Nine effects force a ninth source, which shows that one added later is muted as well.
    for (int i = 0; i < 9; ++i)
        sound->PlaySound("button");
    for (Engine::AudioSource* source : sound->SoundSources())
        EXPECT_TRUE(source->Mute());
    // Mute and switch have opposite senses: mute false stores the sound switch as true.
    sound->SetSoundMute(false);
    EXPECT_TRUE(_switches->sound);
    for (Engine::AudioSource* source : sound->SoundSources())
        EXPECT_FALSE(source->Mute());

    sound->SetMusicMute(true);
    EXPECT_FALSE(_switches->music);
    EXPECT_TRUE(sound->MusicSource()->Mute());
    EXPECT_TRUE(sound->MusicSource()->IsPlaying());
    sound->SetMusicMute(false);
    EXPECT_FALSE(sound->MusicSource()->Mute());
    // One music start and nine effects. Muted effects still count as played, and unmuting the
    // music does not start it anew.
    EXPECT_EQ(Null().Played().size(), 10u); // no restart of the music
}

TEST_F(SoundManagerTest, WhilePausedEffectsAreDroppedAndTheLastMusicWaitsForTheResume)
{
    SoundManager* sound = Started();
    sound->OnAppPaused(true);
    // An effect asked for during the pause is lost and not played late.
    sound->PlaySound("button");
    sound->PlayMusic("theme_2");
    // Only one name is held back, so theme_3 replaces theme_2, which is never played.
    sound->PlayMusic("theme_3");
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: AppIsPaused, Delay play music: theme_2"), 1u);
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: AppIsPaused, Delay play music: theme_3"), 1u);
    EXPECT_EQ(sound->ChangedMusicName(), "theme_3");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"main"}));
    sound->OnAppPaused(false);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"main", "theme_3"}));
    // The held name is cleared once used; otherwise the next resume would play it again.
    EXPECT_TRUE(sound->ChangedMusicName().empty());
    // A resume with nothing held back changes nothing.
    sound->OnAppPaused(true);
    sound->OnAppPaused(false);
    EXPECT_EQ(Null().Played().size(), 2u);
}

TEST_F(SoundManagerTest, StopAndResumeBackMusicPauseWhereItIs)
{
    SoundManager* sound = Started();
    // Despite its name it pauses, so the resume goes on from the same place without a new entry in
    // the backend's record.
    sound->StopBackMusic();
    EXPECT_TRUE(sound->MusicSource()->IsPaused());
    sound->ResumeBackMusic();
    EXPECT_TRUE(sound->MusicSource()->IsPlaying());
    EXPECT_EQ(Null().Played().size(), 1u);
}

TEST_F(SoundManagerTest, MusicBeforeStartUpHasNoSource)
{
    // InitSoundManager has not been called, so there is no music source yet; the request ends in a
    // log line.
    SoundManager::Instance()->PlayMusic("main");
    EXPECT_EQ(log.CountContaining("[Game] --- SoundManager: _musicSource is Null"), 1u);
}

TEST_F(SoundManagerTest, ClipsAreComparedByName)
{
    SoundManager* sound = Started();
    EXPECT_TRUE(SoundManager::IsSameClip(sound->GetMusicClip("main"), sound->GetMusicClip("main")));
    EXPECT_FALSE(SoundManager::IsSameClip(sound->GetMusicClip("main"), sound->GetMusicClip("theme_2")));
    // A null clip does not match a real one.
    EXPECT_FALSE(SoundManager::IsSameClip(nullptr, sound->GetMusicClip("main")));
    // Music and effects are looked up separately, so a music name finds nothing among the effects.
    EXPECT_EQ(sound->GetSoundClip("main"), nullptr);
}

TEST(PreferenceSoundSwitchesTest, SwitchesAreBooleanPreferencesThatDefaultToOn)
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
    // This test uses the real default store, so earlier values must go first or the defaults would
    // not be seen.
    store.DeleteKey("_enableMusic");
    store.DeleteKey("_enableSound");
    VornFramework::PreferenceSoundSwitches switches;
    EXPECT_TRUE(switches.EnableMusic());
    EXPECT_TRUE(switches.EnableSound());
    switches.SetEnableMusic(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("_enableMusic", -1), 0);
    EXPECT_FALSE(switches.EnableMusic());
    switches.SetEnableSound(true);
    EXPECT_EQ(store.GetInt("_enableSound", -1), 1);
}
} // namespace
