/*
 * Plays clips stored as numbered picture files and checks when a player prepares, draws, loops and
 * fails. The fixture writes five frames into a temporary assets folder, and each picture has its
 * own width, so the width of the sprite on the image tells which frame is shown. Events are
 * collected in a journal. Preparing and playing advance only when the application ticks, so each
 * test starts something and then runs a number of frames before it looks at the result.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Assets/Bundle.h"
#include "Engine/Assets/BundleScope.h"
#include "Engine/Assets/BundleWriter.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Engine
{
namespace
{
class VideoPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        Renderer::SetBackend(std::make_unique<NullRenderBackend>(540, 960));
        Application::SetAssetsPath(dir.Path().string());
        // Five frames: half a second at ten frames a second.
        for (int n = 0; n < 5; ++n)
            WriteFrame(dir / VideoPlayer::FrameName("theme", n), n);
        GameObject* background = GameObject::Create("Background");
        image = background->AddComponent<Image>();
        video = background->AddComponent<VideoPlayer>();
        video->SetFrameRate(10.0f);
        video->SetPlayOnAwake(false);
        video->PrepareCompleted().AddListener([this](VideoPlayer&) { journal.push_back("prepared"); });
        video->ErrorReceived().AddListener([this](VideoPlayer&, const std::string& message)
                                           { journal.push_back("error: " + message); });
        video->LoopPointReached().AddListener([this](VideoPlayer&) { journal.push_back("loop"); });
    }
    void TearDown() override { Application::Reset(); }

    // A small picture whose width tells the frame apart.
    static void WriteFrame(const std::filesystem::path& file, int n)
    {
        std::filesystem::create_directories(file.parent_path());
        // Frame n is 8 + n pixels wide, so the five frames measure 8 to 12.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8 + n, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40 * n, 80, 200, 255));
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }
    static std::string ReadBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Zero stands for no sprite yet, a width that no written frame has.
    int ShownWidth() const { return image->GetSprite() ? int(image->GetSprite()->Size().x) : 0; }

    // The default step of 0.1 seconds equals one picture at the fixture's ten frames a second, so
    // one tick moves the clip by one frame.
    static void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            Application::Tick(dt);
        }
    }

    EngineTest::TempDir dir;
    Image* image = nullptr;
    VideoPlayer* video = nullptr;
    std::vector<std::string> journal;
};

TEST_F(VideoPlayerTest, PrepareReportsOnALaterFrameThenPlays)
{
    video->SetUrl("theme");
    video->Prepare();
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"prepared"}));
    EXPECT_TRUE(video->IsPrepared());
    EXPECT_EQ(video->Length(), 0.5f);
    video->Play();
    // Five ticks of 0.1 seconds reach the 0.5 second end. The loop point is reported even though
    // looping is off, and playing stops there.
    Frames(5);
    EXPECT_EQ(journal.back(), "loop");
    EXPECT_FALSE(video->IsPlaying());

    journal.clear();
    video->SetLooping(true);
    video->Stop();
    video->Play(); // prepares again first
    // The first tick only prepares. The other eleven play 1.1 seconds, which passes the end at 0.5
    // and at 1.0, hence two loop events.
    Frames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"prepared", "loop", "loop"}));
    EXPECT_TRUE(video->IsPlaying());
}

TEST_F(VideoPlayerTest, MissingSourcesReportAnErrorInsteadOfPreparing)
{
    EngineTest::LogCapture log;
    // No URL has been set at this point, which gives the first error; the second comes from a URL
    // without files.
    video->Prepare();
    Frames(1);
    video->SetUrl("themes/none");
    video->Play();
    Frames(2);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "error: VideoPlayer has no video source");
    EXPECT_NE(journal[1].find("none"), std::string::npos);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(video->IsPrepared());
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST_F(VideoPlayerTest, PlayOnAwakeAndInactivePlayersWait)
{
    GameObject* object = GameObject::Create("Hidden");
    // Deactivated before the player is added, so the player does not start on being added. Its
    // play-on-awake setting is left at the default and takes effect once the object becomes
    // active.
    object->SetActive(false);
    auto* hidden = object->AddComponent<VideoPlayer>();
    hidden->SetUrl("theme");
    bool prepared = false;
    hidden->PrepareCompleted().AddListener([&](VideoPlayer&) { prepared = true; });
    Frames(3);
    EXPECT_FALSE(prepared);
    object->SetActive(true);
    Frames(2);
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(hidden->IsPlaying());
}
TEST_F(VideoPlayerTest, TheFrameOfThePlayTimeIsDrawnIntoTheTargetLooping)
{
    video->SetUrl("theme");
    video->SetLooping(true);
    video->Play();
    Frames(1);
    EXPECT_EQ(ShownWidth(), 8) << "the first frame shows once prepared";
    // The first picture is already showing, so the next tick brings frame 1, 9 pixels wide. The
    // fifth tick reaches 0.5 seconds and wraps to the first frame, width 8.
    const int expected[] = {9, 10, 11, 12, 8, 9};
    for (int width : expected)
    {
        Frames(1);
        EXPECT_EQ(ShownWidth(), width);
    }
    EXPECT_TRUE(video->IsPlaying());
}

TEST_F(VideoPlayerTest, AFrameThatIsNoPictureIsAnError)
{
    // Spoils the third picture, which would be due 0.2 seconds into the clip. The error still
    // arrives on the first tick, before playback gets there.
    std::ofstream(dir / VideoPlayer::FrameName("theme", 2)) << "not a picture";
    video->SetUrl("theme");
    video->Play();
    Frames(1);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("Cannot decode video frame"), std::string::npos);
    EXPECT_FALSE(video->IsPlaying());
}

TEST_F(VideoPlayerTest, APlayerBuiltFromABundlePlaysTheBundlesFramesOnly)
{
    // The template below names its components by type, so the types have to be registered before
    // it is instantiated.
    RegisterBuiltinComponents();
    BundleWriter writer;
    // The bundle's only frame is a copy of theme frame 3, which is 8 + 3 = 11 pixels wide. That
    // width later proves that the picture came from the bundle.
    writer.Add(VideoPlayer::FrameName("clip", 0), ReadBytes(dir / VideoPlayer::FrameName("theme", 3)));
    auto bundle = Bundle::FromBytes(writer.Build(), "test bundle");
    ASSERT_TRUE(bundle.has_value());
    auto shared = std::make_shared<const Bundle>(std::move(*bundle));
    // "theme" exists among the packaged files, yet a bundle's player reads only its bundle.
    auto clipTemplate = ObjectTemplate::FromText(
        R"({"name": "Bg", "components": [{"type": "Image"}, {"type": "VideoPlayer", "url": "clip", "targetImage": ""}],
            "children": [{"name": "Other", "components": [{"type": "VideoPlayer", "url": "theme", "playOnAwake": false}]}]})",
        "bg");
    GameObject* built = nullptr;
    {
        // The scope covers only the building. The ticks and the later Play run after it has
        // closed, so a player has to remember the bundle it was built from.
        BundleScope scope(shared);
        built = clipTemplate->Instantiate();
    }
    Frames(2);
    auto* own = built->GetComponent<VideoPlayer>();
    ASSERT_TRUE(own->IsPrepared());
    EXPECT_EQ(built->GetComponent<Image>()->GetSprite()->Size().x, 11.0f);
    auto* other = built->GetChild(0)->GetComponent<VideoPlayer>();
    std::vector<std::string> errors;
    // This player does not play on awake, so it has reported nothing before the listener is added.
    other->ErrorReceived().AddListener([&](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    other->Play();
    Frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot read video clip"), std::string::npos);
}
} // namespace
} // namespace Engine
