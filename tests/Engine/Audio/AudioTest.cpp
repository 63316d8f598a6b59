/*
 * Checks WAV parsing, the playing state of audio sources and the choice of audio backend. The
 * fixture starts the shared AudioSystem on the null backend, which records plays instead of making
 * sound, and moves time in frames of 0.1 s, so clip endings are exact. Two tests switch to the
 * mixer through SDL's driver variable, and the last one reads the sounds of the built asset
 * folder. AudioSystem and the environment are shared by the whole process, so tests put back what
 * they change.
 */
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Support/LogCapture.h"
#include "Support/SilentWav.h"

#include <cstdlib>
#include <gtest/gtest.h>

using Engine::Application;
using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::GameObject;

namespace
{
using TestSupport::MakeSilentWav;

class AudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With manual realtime the clock moves only with the frames, so the speed of the machine
        // cannot end a clip early.
        Engine::Time::SetManualRealtime(true);
        AudioSystem::Instance().Initialise(Engine::EAudioBackend::Null);
        _null = AudioSystem::Instance().Null();
        // A fatal failure in SetUp makes gtest skip the test body, which uses this pointer
        // unchecked.
        ASSERT_NE(_null, nullptr);
    }
    void TearDown() override
    {
        // Objects go first, while the audio system their sources play through is still running.
        Application::Reset();
        AudioSystem::Instance().Shutdown();
    }

    // Advances 0.1 s per frame, so Step(3) is 0.3 s.
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Application::Tick(0.1f);
    }

    // Borrowed from the backend started in SetUp. A test that initialises another backend must ask
    // Null() again and leave this one alone.
    Engine::NullAudioBackend* _null = nullptr;
};
} // namespace

TEST_F(AudioTest, ClipLengthsComeFromTheWavHeader)
{
    struct Case
    {
        // Also used as the clip's name, which is how the log line of a refused clip is recognised.
        const char* name;
        std::string bytes;
        bool valid;
        float length;
    };
    std::string truncated = MakeSilentWav(1.0);
    // Half of the 16044 bytes is 8022. Less the 44-byte header that leaves 7978 bytes, or 3989
    // samples of two bytes, and at 8000 per second a length of about 0.499 s. The header still
    // promises a full second, so the length must come from the bytes present.
    truncated.resize(truncated.size() / 2);
    // A plain WAV file has 12 bytes of RIFF header and 24 of format chunk, so cutting at 36
    // removes the data chunk completely.
    std::string noData = MakeSilentWav(1.0).substr(0, 36);
    const Case cases[] = {
        {"one second", MakeSilentWav(1.0), true, 1.0f},
        {"quarter second at 22050", MakeSilentWav(0.25, 22050), true, 0.25f},
        {"truncated data counts what is there", truncated, true, (truncated.size() - 44) / 2 / 8000.0f},
        {"no data chunk", noData, false, 0},
        {"not a wav", "ID3 mp3 bytes here, definitely no RIFF", false, 0},
        {"empty", "", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EngineTest::LogCapture log;
        auto clip = AudioSystem::Instance().CreateClip(c.name, c.bytes);
        // Fatal, so the branch below runs only when the clip's presence matches the case. A
        // refused clip must be null and leave one log line.
        ASSERT_EQ(clip != nullptr, c.valid);
        if (clip)
            EXPECT_NEAR(clip->Length(), c.length, 1e-3);
        else
            EXPECT_EQ(log.CountContaining(c.name), 1u);
    }
}

TEST_F(AudioTest, NullBackendRecordsPlaysAndEndsClipsAfterTheirLength)
{
    auto click = AudioSystem::Instance().CreateClip("button", MakeSilentWav(0.25));
    auto music = AudioSystem::Instance().CreateClip("main", MakeSilentWav(0.5));
    GameObject* object = GameObject::Create("SoundManager");
    auto* effect = object->AddComponent<AudioSource>();
    auto* loop = object->AddComponent<AudioSource>();
    effect->SetClip(click);
    loop->SetClip(music);
    loop->SetLoop(true);
    // Muting changes the recorded volume to 0, not the playing state or the number of plays.
    loop->SetMute(true);

    effect->Play();
    loop->Play();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying()) << "a muted source still plays";
    ASSERT_EQ(_null->Played().size(), 2u);
    EXPECT_EQ(_null->Played()[0].clip, "button");
    EXPECT_FLOAT_EQ(_null->Played()[0].volume, 1.0f);
    EXPECT_EQ(_null->Played()[1].clip, "main");
    EXPECT_TRUE(_null->Played()[1].loop);
    EXPECT_FLOAT_EQ(_null->Played()[1].volume, 0.0f);

    // At 0.2 s the clip would still be playing; the third frame takes it past 0.25 s.
    Step(3);
    EXPECT_FALSE(effect->IsPlaying()) << "0.25 s clip over after 0.3 s";
    // Now 1.3 s in, more than two lengths of the 0.5 s loop.
    Step(10);
    EXPECT_TRUE(loop->IsPlaying()) << "loops never end";

    // Pause holds the position; Play on a paused source resumes rather than restarts.
    effect->Play();
    Step(1);
    effect->Pause();
    EXPECT_FALSE(effect->IsPlaying());
    Step(10);
    // 0.1 s was played before the pause, so 0.15 s remain and two frames finish the clip. A
    // restart would need 0.25 s and still be playing then. The second of paused time does not
    // count.
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(_null->Played().size(), 3u) << "resume is not a new play";
    Step(2);
    EXPECT_FALSE(effect->IsPlaying());

    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    loop->SetMute(false);
    // Volume is clamped to 1 at the top, so 3 is stored as 1.
    loop->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(loop->Volume(), 1.0f);
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing)
{
    auto* source = GameObject::Create("Empty")->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(_null->Played().empty());
}

TEST_F(AudioTest, MissingAudioDeviceFallsBackToNullWithOneLine)
{
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the pointer from getenv. After this, the
    // pointer only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EngineTest::LogCapture log;
    AudioSystem::Instance().Initialise(Engine::EAudioBackend::Mixer);
    // A non-null Null() shows that the null backend took over from the mixer that could not start.
    EXPECT_NE(AudioSystem::Instance().Null(), nullptr);
    EXPECT_EQ(log.Problems().size(), 1u);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, MixerPlaysThroughTheDummyDevice)
{
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::Instance().Initialise(Engine::EAudioBackend::Mixer);
    ASSERT_EQ(AudioSystem::Instance().Null(), nullptr) << "the dummy driver opens";
    // Two seconds is far longer than the checks below take. No frames are stepped here, so the
    // clip cannot end between them.
    auto clip = AudioSystem::Instance().CreateClip("connect", MakeSilentWav(2.0));
    ASSERT_NE(clip, nullptr);
    auto* source = GameObject::Create("Mixer")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Ends the mixer while the dummy driver is still selected. TearDown repeats both calls, so
    // they have to accept being called twice.
    Application::Reset();
    AudioSystem::Instance().Shutdown();
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, GeneratedClipsAreInTheBuiltCatalogue)
{
    // Works on the real asset folder, so the sounds must have been generated before this test
    // runs.
    Engine::AssetCatalogue catalogue(Application::AssetsPath());
    const char* effects[] = {
        "button",  "change_tile", "connect",           "hint",       "invalid",      "level_success",
        "shuffle", "select_tile", "diamond_hunt_open", "rocket_fly", "rocket_blast", "inspire1",
        "inspire8"};
    auto sounds = catalogue.LoadByLabel("sound");
    std::vector<std::string> names;
    for (auto& asset : sounds)
    {
        auto clip = AudioSystem::Instance().CreateClip(*asset);
        ASSERT_NE(clip, nullptr) << asset->Key();
        EXPECT_GT(clip->Length(), 0.03f) << asset->Key();
        names.push_back(clip->Name());
    }
    // One-way check: the catalogue may hold more sounds than this list, but none of these may be
    // missing.
    for (const char* effect : effects)
        EXPECT_NE(std::find(names.begin(), names.end(), effect), names.end()) << effect;
    auto music = catalogue.LoadByLabel("music");
    // Exactly one track may carry the music label.
    ASSERT_EQ(music.size(), 1u);
    auto main = AudioSystem::Instance().CreateClip(*music[0]);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "main");
    EXPECT_GT(main->Length(), 5.0f);
}
