/*
 * Runs tweens on the transform of a real GameObject, with time advanced by Application::Tick
 * instead of by stepping the manager directly. The fixture resets the application, installs the
 * tween manager and creates one object; tests then start tweens on its RectTransform, let some
 * frames pass and read the transform back. Besides the motions themselves they check what happens
 * when the game is paused, the object is destroyed or the target is null.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenTestUtil.h"

#include <cmath>

namespace Engine::TweenTest
{
namespace
{
// Tweens on live objects, driven by the frame loop.
class TransformTweenTest : public TweenFixture
{
protected:
    void SetUp() override
    {
        TweenFixture::SetUp();
        Application::Reset();
        // Installed after the reset and before the first frame, because Frames reaches the tweens
        // only by way of Application::Tick.
        TweenManager::Install();
        object = GameObject::Create("Tile");
        rect = object->GetRectTransform();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the application goes first, then the base fixture.
        Application::Reset();
        TweenFixture::TearDown();
    }
    static void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
        {
            Application::Tick(dt);
        }
    }

    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(TransformTweenTest, SelectBounceIsASequenceOfTwoScales)
{
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(rect, 0.6f, 0.15f)->SetEase(EEase::Linear))
        ->Append(Tweens::Scale(rect, 1.0f, 0.15f)->SetEase(EEase::Linear));
    Frames(3, 0.05f);
    // Three frames of 0.05 s end the first scale exactly; the next three bring the second one back
    // to 1.
    EXPECT_NEAR(rect->LocalScale().x, 0.6f, 1e-5f);
    Frames(3, 0.05f);
    EXPECT_EQ(rect->LocalScale(), Vector3::One());
}

TEST_F(TransformTweenTest, KillByComponentAndFrameLoopTiming)
{
    Tweens::AnchorPosY(rect, 200.0f, 0.5f)->SetEase(EEase::InSine);
    Tweens::LocalRotate(rect, 720.0f, 1.0f)->SetEase(EEase::Linear);
    Frames(5);
    EXPECT_NEAR(rect->AnchoredPosition().y, 200.0f, 1e-3f);
    // Half of 720 degrees is 360, and the rotation must keep that figure instead of wrapping round
    // to 0.
    EXPECT_NEAR(rect->LocalRotation(), 360.0f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(rect));
    // After 0.5 s the position tween has finished and is gone, so only the rotation is left to be
    // counted.
    EXPECT_EQ(Tweens::Kill(rect), 1);
    Frames(2);
    EXPECT_NEAR(rect->LocalRotation(), 360.0f, 1e-3f);
}

TEST_F(TransformTweenTest, RealtimeTweensRunWhileTheGameIsPaused)
{
    Tweens::LocalMoveX(rect, 10.0f, 0.2f)->SetEase(EEase::Linear)->SetUpdate(true);
    GameObject* other = GameObject::Create("Other");
    Tweens::LocalMoveX(other->GetRectTransform(), 10.0f, 0.2f)->SetEase(EEase::Linear);
    Time::SetTimeScale(0.0f);
    // With a time scale of 0 the tween marked by SetUpdate(true) still runs its 0.2 s to the end,
    // while the other does not move.
    Frames(2);
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(other->GetRectTransform()->LocalPosition().x, 0.0f);
    // The scale is static state, so it is put back to 1 before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(TransformTweenTest, DestroyedObjectTakesItsTweensAlong)
{
    int callbacks = 0;
    // Both callbacks share one counter, so a zero at the end shows that neither completion nor
    // kill was reported. Holding t lets the test query the tween after its object is gone.
    auto t = Tweens::Scale(rect, 2.0f, 1.0f)->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; });
    Frames(2);
    GameObject::Destroy(object);
    Frames(20);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TransformTweenTest, NullTargetIsLoggedAndDropped)
{
    int completes = 0;
    // Even for a null target the call returns something that can be chained, so callers need no
    // check of their own; the tween is simply not played.
    Tweens::Scale(nullptr, 2.0f, 0.1f)->OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_EQ(completes, 0);
    ASSERT_FALSE(Problems().empty());
    EXPECT_NE(Problems().front().find("Scale"), std::string::npos);
}

TEST_F(TransformTweenTest, PathThroughPointsEndsOnTheLastAtEvenSpeed)
{
    rect->SetPosition({0, 0, 0});
    // The path begins at the rect's current position, so its legs are 100 and 300 units long. Half
    // way is 200 units, which means the whole first leg plus 100 of the second, or (100, 100).
    auto path = Tweens::Path(rect, {{100, 0, 0}, {100, 300, 0}}, 1.0f, EPathType::Linear);
    path->SetEase(EEase::Linear);
    Frames(1);
    EXPECT_NEAR(rect->Position().x, 40.0f, 1e-3f); // 10% of 400 units
    Frames(4);
    EXPECT_NEAR(rect->Position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect->Position().y, 100.0f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(rect->Position().y, 300.0f, 1e-3f);
}

TEST_F(TransformTweenTest, CatmullRomPathPassesThroughEveryPoint)
{
    rect->SetLocalPosition({0, 0, 0});
    const std::vector<Vector3> points = {{100, 100, 0}, {200, 0, 0}};
    auto path = Tweens::LocalPath(rect, points, 1.0f, EPathType::CatmullRom, 10);
    path->SetEase(EEase::Linear);
    Frames(1);
    // The middle point lies on the curve: some sample near it comes close.
    float best = 1e9f;
    for (int i = 0; i <= 100; ++i)
    {
        // PointAt takes a fraction of the path from 0 to 1. With 101 samples none need hit the
        // middle point exactly, hence the allowance of 3 units.
        best = std::min(best, Vector3::Distance(path->PointAt(i / 100.0), points[0]));
    }
    EXPECT_LT(best, 3.0f);
    // The straight lines between the points are 100 * √2 each, about 282.8 together, and a curve
    // through the same points cannot be shorter. One unit is allowed for sampling.
    EXPECT_GT(path->Length(), 2.0f * std::sqrt(2.0f) * 100.0f - 1.0f);
    Frames(9);
    EXPECT_NEAR(rect->LocalPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(rect->LocalPosition().y, 0.0f, 1e-3f);
}

TEST_F(TransformTweenTest, PunchAndShakeReturnToTheStart)
{
    rect->SetLocalPosition({5, 5, 0});
    Tweens::PunchRotation(rect, 30.0f, 0.5f, 10, 1.0f);
    Tweens::ShakePosition(rect, 0.3f, 10.0f, 20, 90.0f);
    float maxRotation = 0.0f;
    float maxOffset = 0.0f;
    // Six frames of 0.05 s last as long as the shake, so the position must be back at exactly (5,
    // 5, 0) after the loop. The punch lasts 0.5 s and needs the four frames that follow.
    for (int i = 0; i < 6; ++i)
    {
        Frames(1, 0.05f);
        maxRotation = std::max(maxRotation, std::abs(rect->LocalRotation()));
        maxOffset = std::max(maxOffset, Vector3::Distance(rect->LocalPosition(), {5, 5, 0}));
    }
    EXPECT_GT(maxRotation, 1.0f);
    EXPECT_LE(maxRotation, 30.0f);
    EXPECT_GT(maxOffset, 0.5f);
    EXPECT_LE(maxOffset, 10.0f + 1e-3f);
    EXPECT_EQ(rect->LocalPosition(), (Vector3{5, 5, 0}));
    Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(rect->LocalRotation(), 0.0f);
}
} // namespace
} // namespace Engine::TweenTest
