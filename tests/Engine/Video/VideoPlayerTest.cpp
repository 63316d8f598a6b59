#include "Engine/Video/VideoPlayer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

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
        Application::SetAssetsPath(dir.Path().string());
        std::ofstream(dir / "theme.mp4") << "not really a video, but readable";
        video = GameObject::Create("Background")->AddComponent<VideoPlayer>();
        video->SetPlayOnAwake(false);
        video->PrepareCompleted().AddListener([this](VideoPlayer&) { journal.push_back("prepared"); });
        video->ErrorReceived().AddListener([this](VideoPlayer&, const std::string& message)
                                           { journal.push_back("error: " + message); });
        video->LoopPointReached().AddListener([this](VideoPlayer&) { journal.push_back("loop"); });
    }
    void TearDown() override { Application::Reset(); }

    static void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            Application::Tick(dt);
        }
    }

    EngineTest::TempDir dir;
    VideoPlayer* video = nullptr;
    std::vector<std::string> journal;
};

TEST_F(VideoPlayerTest, PrepareReportsOnALaterFrameThenPlays)
{
    video->SetUrl("theme.mp4");
    video->SetLength(0.5f);
    video->Prepare();
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"prepared"}));
    EXPECT_TRUE(video->IsPrepared());
    video->Play();
    Frames(5);
    EXPECT_EQ(journal.back(), "loop");
    EXPECT_FALSE(video->IsPlaying());

    journal.clear();
    video->SetLooping(true);
    video->Stop();
    video->Play(); // prepares again first
    Frames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"prepared", "loop", "loop"}));
    EXPECT_TRUE(video->IsPlaying());
}

TEST_F(VideoPlayerTest, MissingSourcesReportAnErrorInsteadOfPreparing)
{
    EngineTest::LogCapture log;
    video->Prepare();
    Frames(1);
    video->SetUrl("themes/none.mp4");
    video->Play();
    Frames(2);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "error: VideoPlayer has no video source");
    EXPECT_NE(journal[1].find("none.mp4"), std::string::npos);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(video->IsPrepared());
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST_F(VideoPlayerTest, PlayOnAwakeAndInactivePlayersWait)
{
    GameObject* object = GameObject::Create("Hidden");
    object->SetActive(false);
    auto* hidden = object->AddComponent<VideoPlayer>();
    hidden->SetUrl("theme.mp4");
    bool prepared = false;
    hidden->PrepareCompleted().AddListener([&](VideoPlayer&) { prepared = true; });
    Frames(3);
    EXPECT_FALSE(prepared);
    object->SetActive(true);
    Frames(2);
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(hidden->IsPlaying());
}
} // namespace
} // namespace Engine
