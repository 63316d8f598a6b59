/*
 * Checks when a skeleton's animation entries complete and end, and how skins, time scale and
 * freezing affect it. Time advances only through the Frames helper, which ticks the application by
 * 0.1 s a frame, so completions can be counted in frames. A listener on the skeleton writes the
 * name of a completed animation to a journal, whichever track it played on, and the tests compare
 * that journal with the expected order.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{
class SkeletonAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        GameObject* object = GameObject::Create("Gift");
        object->AddComponent<Image>();
        skeleton = object->AddComponent<SkeletonAnimation>();
        // Lengths are in seconds. At the default step, "idle" takes 10 frames, "baoxiang2" 4 and
        // "close" 3.
        skeleton->DefineAnimation("idle", 1.0f);
        skeleton->DefineAnimation("baoxiang2", 0.4f);
        skeleton->DefineAnimation("close", 0.3f);
        skeleton->OnComplete().AddListener([this](TrackEntry& e) { journal.push_back(e.AnimationName()); });
    }
    void TearDown() override { Application::Reset(); }

    static void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            Application::Tick(dt);
        }
    }

    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SkeletonAnimationTest, OnceThroughCompletesOnceAtItsLength)
{
    auto entry = skeleton->SetAnimation(0, "baoxiang2", false);
    int completes = 0;
    entry->Complete().AddListener([&](TrackEntry&) { ++completes; });
    // Three frames reach 0.3 s of 0.4 s, and the fourth completes the animation.
    Frames(3);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(entry->IsComplete());
    Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"baoxiang2"}));
    EXPECT_EQ(skeleton->GetCurrent(0), entry); // holds the last pose
}

TEST_F(SkeletonAnimationTest, LoopCompletesEveryCycleUntilReplaced)
{
    auto idle = skeleton->SetAnimation(0, "idle", true);
    int ends = 0;
    idle->End().AddListener([&](TrackEntry&) { ++ends; });
    // After 2.5 s the 1 s loop has completed twice. It is replaced halfway through its third
    // cycle, which ends it without a third completion.
    Frames(25);
    EXPECT_EQ(journal.size(), 2u);
    skeleton->SetAnimation(0, "close", false);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(idle->HasEnded());
    Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"idle", "idle", "close"}));
}

TEST_F(SkeletonAnimationTest, ChainFromCompletionPlaysEachStepInTurn)
{
    // As a step list does: each completion starts the next animation, the last ends it.
    const std::vector<std::string> steps = {"close", "baoxiang2", "close"};
    size_t index = 0;
    std::vector<std::string> callbacks;
    // Held in a std::function so that the completion listener can start the next step through it.
    std::function<void()> play = [&]
    {
        auto entry = skeleton->SetAnimation(0, steps[index], false);
        entry->Complete().AddListener(
            [&](TrackEntry& e)
            {
                // Recorded before the index moves on, so the number matches the step that has just
                // completed.
                callbacks.push_back(std::to_string(index) + ":" + e.AnimationName());
                if (++index < steps.size())
                {
                    play();
                }
            });
    };
    play();
    // The steps need 3 + 4 + 3 = 10 frames. The rest shows that the chain stops after its last
    // step.
    Frames(20);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"0:close", "1:baoxiang2", "2:close"}));
}

TEST_F(SkeletonAnimationTest, TimeScaleFreezeAndGameTime)
{
    skeleton->SetTimeScale(2.0f);
    skeleton->SetAnimation(0, "idle", false);
    // Five frames at double speed cover 5 x 0.1 x 2 = 1.0 s, the whole of "idle".
    Frames(5);
    EXPECT_EQ(journal.size(), 1u);

    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(1, "close", false);
    skeleton->SetFreeze(true);
    // Ten frozen frames would be more than enough for "close". It still needs its full three
    // frames afterwards, so frozen time is not caught up.
    Frames(10);
    EXPECT_EQ(journal.size(), 1u);
    skeleton->SetFreeze(false);
    Frames(3);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsLoggedAndStillCompletes)
{
    EngineTest::LogCapture log;
    auto entry = skeleton->SetAnimation(0, "fly", false);
    // An unknown name gives a real entry that completes within a frame, so code waiting for its
    // completion is not left hanging.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(log.Problems().size(), 1u);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"fly"}));
}

TEST_F(SkeletonAnimationTest, InitializeClearsTracksAndPutsTheInitialSkinOn)
{
    auto blue = Sprite::Blank("box_blue");
    auto red = Sprite::Blank("box_red");
    skeleton->DefineSkin("blue", blue);
    skeleton->DefineSkin("red", red);
    skeleton->SetInitialSkinName("red");
    auto entry = skeleton->SetAnimation(0, "idle", true);
    skeleton->SetAnimation(2, "close", false);
    // Ends what is playing on the tracks and applies the initial skin, which also sets the image's
    // sprite.
    skeleton->Initialize();
    EXPECT_TRUE(entry->HasEnded());
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->SkinName(), "red");
    EXPECT_EQ(skeleton->GetImage()->GetSprite(), red);

    EngineTest::LogCapture log;
    // An unknown skin is refused with one logged problem, and the current skin stays on.
    EXPECT_FALSE(skeleton->SetSkin("green"));
    EXPECT_EQ(skeleton->SkinName(), "red");
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(skeleton->SetSkin("blue"));
    EXPECT_EQ(skeleton->GetImage()->GetSprite(), blue);

    skeleton->SetAnimation(0, "idle", true);
    skeleton->SetEmptyAnimations();
    EXPECT_TRUE(skeleton->GetCurrent(0)->IsEmpty());
    Frames(20);
    // Neither the cleared entries nor the empty one that replaced "idle" reported a completion to
    // the skeleton's listener.
    EXPECT_TRUE(journal.empty());
}
} // namespace
} // namespace Engine
