/*
 * Covers the life of a single tween, from its delay and start through updates and loops to
 * completion and kill. Most tests animate a Box, advance time by Step in 0.1 s frames, and count
 * callbacks to show that each event happens the right number of times. Local variables captured by
 * reference serve as values and counters. The edge cases are long frames, vanished targets,
 * throwing callbacks and tweens made or killed from inside a callback.
 */
#include "Engine/Tween/TweenTestUtil.h"

#include <stdexcept>

namespace Engine::TweenTest
{
namespace
{
using TweenTest = TweenFixture;

TEST_F(TweenTest, LinearValueLandsOnTheThirdTenthAndCompletesOnce)
{
    Box box;
    int completes = 0;
    int kills = 0;
    int updates = 0;
    auto t = TweenBox(box, 9.0f, 0.3f);
    // Going from 0 to 9 in three frames gives 3 per frame. The update callback also runs in the
    // finishing frame, which makes three updates, one completion and one kill.
    t->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; })->OnUpdate([&] { ++updates; });

    Step(1);
    EXPECT_FLOAT_EQ(box.value, 3.0f);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 6.0f);
    EXPECT_EQ(completes, 0);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 9.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t->IsActive());
    Step(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsTakenWhenPlayStarts)
{
    Box box;
    int starts = 0;
    TweenBox(box, 10.0f, 0.2f)->SetDelay(0.2f)->OnStart([&] { ++starts; });
    Step(2);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    box.value = 4.0f; // moved by someone else during the delay
    Step(1);
    EXPECT_EQ(starts, 1);
    // Half way from 4 to 10 is 7. A start value taken when the tween was created would give 5.
    EXPECT_FLOAT_EQ(box.value, 7.0f);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
}

TEST_F(TweenTest, LoopTypes)
{
    struct Case
    {
        const char* name;
        ELoopType type;
        std::vector<float> expected; // after each 0.1 s frame, 0 -> 10 over 0.2 s, two cycles
    };
    // On a cycle boundary the value already belongs to the next cycle, so restart shows 0 in the
    // second frame but 10 at the real end. Incremental begins its second cycle at 10 and ends at
    // 20. The fifth frame checks that the final value stays.
    const Case cases[] = {
        {"restart", ELoopType::Restart, {5, 0, 5, 10, 10}},
        {"yoyo", ELoopType::Yoyo, {5, 10, 5, 0, 0}},
        {"incremental", ELoopType::Incremental, {5, 10, 15, 20, 20}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty manager, so nothing from the case before can still be
        // running.
        TweenManager::Instance().Clear();
        Box box;
        int completes = 0;
        TweenBox(box, 10.0f, 0.2f)->SetLoops(2, c.type)->OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            Step(1);
            EXPECT_FLOAT_EQ(box.value, c.expected[i]) << "frame " << i + 1;
        }
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, OneLongFrameCrossesSeveralCyclesAndEndsRight)
{
    Box box;
    int completes = 0;
    auto t = TweenBox(box, 10.0f, 0.2f);
    t->SetLoops(3, ELoopType::Yoyo)->OnComplete([&] { ++completes; });
    // 0.5 s over cycles of 0.2 s is 2.5, hence two finished loops and a third at its middle. Three
    // is odd, so the yoyo ends at 10 and not back at 0.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 5.0f); // third cycle (forward) half way
    EXPECT_EQ(t->CompletedLoops(), 2);
    Step(1, 5.0f);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessLoopKeepsGoingUntilCompleteEndsTheCurrentCycle)
{
    Box box;
    int completes = 0;
    auto t = TweenBox(box, 10.0f, 1.0f);
    t->SetLoops(-1)->OnComplete([&] { ++completes; });
    Step(105); // 10.5 s
    EXPECT_TRUE(t->IsActive());
    EXPECT_NEAR(box.value, 5.0f, 1e-4f);
    EXPECT_EQ(t->CompletedLoops(), 10);
    // An endless tween has no last cycle to jump to, so Complete finishes the current one: the box
    // goes to 10 and completion is reported once.
    t->Complete();
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale)
{
    Box scaled;
    Box unscaled;
    TweenBox(scaled, 1.0f, 0.2f);
    TweenBox(unscaled, 1.0f, 0.2f)->SetUpdate(true);
    // Step takes game time and real time separately. Here only real time advances; in the later
    // call only game time does, which moves the scaled tween alone.
    Step(2, 0.0f, 0.1f); // game time stopped, real time running
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 1.0f);
    Step(1, 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(scaled.value, 0.5f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetAndCanComplete)
{
    Box a;
    Box b;
    int aCompletes = 0;
    int aKills = 0;
    TweenBox(a, 10.0f, 1.0f)->OnComplete([&] { ++aCompletes; })->OnKill([&] { ++aKills; });
    float other = 0.0f; // a second tween on the same target
    // This tween changes its own variable and shares nothing with a but the target, which is what
    // Kill searches by. That is why the kill below counts two.
    Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
        ->SetTarget(&a)
        ->OnKill([&] { ++aKills; });
    TweenBox(b, 10.0f, 1.0f);
    Step(1);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(aKills, 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    Step(1);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 2.0f);

    // Killing with completion moves b to its end value of 10 first. Afterwards nothing is left for
    // that target, so a second kill returns 0.
    EXPECT_EQ(Tweens::Kill(&b, true), 1);
    EXPECT_FLOAT_EQ(b.value, 10.0f);
    EXPECT_EQ(Tweens::Kill(&b), 0);
}

TEST_F(TweenTest, TargetDestroyedMidTweenDropsItWithoutCallbacks)
{
    Box box;
    int callbacks = 0;
    auto t = TweenBox(box, 10.0f, 1.0f);
    t->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; })->OnUpdate([&] { ++callbacks; });
    Step(1);
    EXPECT_EQ(callbacks, 1);
    box.alive = false;
    // -1 lies outside the tween's range of 0 to 10, so any further write to the box would be
    // noticed.
    box.value = -1.0f;
    Step(20);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(box.value, -1.0f); // the setter never ran again
    EXPECT_FALSE(t->IsActive());
    // The handle outlives the dropped tween, and calling it must have no effect: no callbacks run,
    // not even for a kill with completion.
    t->Complete();
    t->Kill(true);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn)
{
    Box box;
    int completes = 0;
    TweenBox(box, 1.0f, 0.2f)
        ->OnUpdate([] { throw std::runtime_error("boom"); })
        ->OnComplete([&] { ++completes; });
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    EXPECT_EQ(completes, 1);
    ASSERT_FALSE(Problems().empty());
    EXPECT_NE(Problems().front().find("boom"), std::string::npos);
}

TEST_F(TweenTest, PausePlayAndRestart)
{
    Box box;
    int starts = 0;
    int completes = 0;
    auto t = TweenBox(box, 10.0f, 0.2f);
    // With auto-kill off, the tween stays active after completing, which is what allows the
    // Restart further down.
    t->SetAutoKill(false)->OnStart([&] { ++starts; })->OnComplete([&] { ++completes; });
    Step(1);
    t->Pause();
    Step(5);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive()); // auto-kill off

    t->Restart();
    // Restart writes the start value back at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    // OnStart belongs to the tween's first play only, while OnComplete runs at the end of each
    // play.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrameAndSelfKillStopsAtOnce)
{
    Box first;
    Box second;
    // The second tween is created while the manager is in the middle of an update. It must not be
    // advanced in that same frame, so its value is still 0 after the first step.
    TweenBox(first, 1.0f, 0.1f)->OnComplete([&] { TweenBox(second, 1.0f, 0.2f); });
    Step(1);
    EXPECT_FLOAT_EQ(first.value, 1.0f);
    EXPECT_FLOAT_EQ(second.value, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(second.value, 0.5f);

    Box third;
    int completes = 0;
    std::shared_ptr<ValueTween<float>> self = TweenBox(third, 1.0f, 0.5f);
    // The callback reaches its own tween through the captured handle. The value grows by 0.2 per
    // frame, so the kill comes in the second frame at 0.4 and neither a later frame nor completion
    // follows.
    self->OnUpdate(
            [&]
            {
                if (third.value >= 0.4f)
                {
                    self->Kill();
                }
            })
        ->OnComplete([&] { ++completes; });
    Step(5);
    EXPECT_FLOAT_EQ(third.value, 0.4f);
    EXPECT_EQ(completes, 0);
    self.reset();
}

TEST_F(TweenTest, ValueKinds)
{
    int count = 5;
    Tweens::To<int>([&] { return count; }, [&](const int& v) { count = v; }, 10, 1.0f)
        ->SetEase(EEase::Linear);
    Color colour = Color::White();
    Tweens::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{1, 0, 0, 0}, 1.0f)
        ->SetEase(EEase::Linear);
    Vector3 v;
    Tweens::To<Vector3>([&] { return v; }, [&](const Vector3& x) { v = x; }, Vector3{720, 0, 0}, 1.0f)
        ->SetRelative()
        ->SetEase(EEase::Linear);
    // After 0.3 of the duration the int is at 5 + 0.3 * 5 = 6.5, the colour channels falling from
    // 1 to 0 are at 0.7, and the vector is at 0.3 * 720 = 216.
    Step(3);
    EXPECT_EQ(count, 7); // 6.5 rounds to 7
    EXPECT_NEAR(colour.g, 0.7f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.7f, 1e-5f);
    EXPECT_NEAR(v.x, 216.0f, 1e-3f);
    Step(7);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(colour, (Color{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(v.x, 720.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomEasesApply)
{
    Box box;
    // Built with Tweens::To and no SetEase, so that the default applies. At half time OutQuad
    // gives 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    auto t = Tweens::To<float>([&] { return box.value; }, [&](const float& v) { box.value = v; }, 1.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(box.value, 0.75f, 1e-5f);

    Box curved;
    TweenBox(curved, 1.0f, 1.0f)->SetEase([](float t) { return t * t * t; });
    Step(5);
    EXPECT_NEAR(curved.value, 0.125f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnFirstUpdate)
{
    Box box;
    int completes = 0;
    TweenBox(box, 3.0f, 0.0f)->OnComplete([&] { ++completes; });
    // Creating a tween without duration does not write the value; that waits for the first update,
    // which also completes it.
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceOnTime)
{
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // Two frames reach 0.2 s of the 0.3 s delay, so the call is due in the third, and the five
    // frames after it must not repeat it.
    Step(2);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}
} // namespace
} // namespace Engine::TweenTest
