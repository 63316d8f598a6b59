/*
 * Checks how sequences lay tweens, intervals and callbacks on one timeline and play them back.
 * Tests build a sequence by chained calls and advance it with Step, whose default frame is 0.1 s,
 * then compare Box values or the order of lines in a Journal. Building comes first: a sequence
 * that has begun to play refuses further tweens. Loops, eases, delays and kills apply to the
 * sequence as a whole, and its nested tweens follow.
 */
#include "Engine/Tween/TweenTestUtil.h"

namespace Engine::TweenTest
{
namespace
{
using SequenceTest = TweenFixture;

// Records callbacks in the order they run.
struct Journal
{
    std::vector<std::string> lines;
    TweenCallback Note(std::string what)
    {
        // The text is copied into the callback, but the journal is held by pointer, so the Journal
        // must outlive every callback made from it.
        return [this, what] { lines.push_back(what); };
    }
};

// a: 0.2 s appended; b: 0.2 s appended with c (0.1 s) joined to it; a callback at the end;
// d inserted at 0.05 s. 0.4 s in all.
SequencePtr BuildOrderSequence(Journal& j, Box& a, Box& b, Box& c, Box& d)
{
    // Resulting times: a from 0 to 0.2, d from 0.05 to 0.15, b from 0.2 to 0.4, c from 0.2 to 0.3,
    // callback at 0.4. Join starts c together with b, and Insert places d without moving the end.
    auto seq = Tweens::NewSequence();
    seq->Append(TweenBox(a, 1, 0.2f)->OnStart(j.Note("a start"))->OnComplete(j.Note("a done")))
        ->Append(TweenBox(b, 1, 0.2f)->OnStart(j.Note("b start"))->OnComplete(j.Note("b done")))
        ->Join(TweenBox(c, 1, 0.1f)->OnStart(j.Note("c start"))->OnComplete(j.Note("c done")))
        ->AppendCallback(j.Note("callback"))
        ->Insert(0.05f, TweenBox(d, 1, 0.1f)->OnStart(j.Note("d start"))->OnComplete(j.Note("d done")));
    seq->OnStart(j.Note("seq start"))->OnComplete(j.Note("seq done"))->OnKill(j.Note("seq kill"));
    return seq;
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrderWhateverTheFrameLength)
{
    const std::vector<std::string> expected = {"seq start", "a start",  "d start",  "d done",
                                               "a done",    "b start",  "c start",  "c done",
                                               "b done",    "callback", "seq done", "seq kill"};
    // The frames range from much shorter than a tween to longer than the whole sequence. With 2.0
    // s everything happens in a single update and must still be reported in timeline order.
    for (const float dt : {0.01f, 0.05f, 0.1f, 0.3f, 2.0f})
    {
        SCOPED_TRACE(dt);
        TweenManager::Instance().Clear();
        Journal j;
        Box a, b, c, d;
        auto seq = BuildOrderSequence(j, a, b, c, d);
        EXPECT_FLOAT_EQ(seq->Duration(), 0.4f);
        // Adding 0.999 before the cast rounds the frame count up: 0.4 / 0.3 = 1.33 becomes 2
        // frames, and 0.4 / 2.0 = 0.2 becomes 1.
        Step(static_cast<int>(0.4f / dt + 0.999f), dt);
        EXPECT_EQ(j.lines, expected);
        EXPECT_FLOAT_EQ(a.value, 1.0f);
        EXPECT_FLOAT_EQ(b.value, 1.0f);
        EXPECT_FLOAT_EQ(c.value, 1.0f);
        EXPECT_FLOAT_EQ(d.value, 1.0f);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, NestedTweensTakeTheirStartWhenReached)
{
    Box box;
    auto seq = Tweens::NewSequence();
    seq->Append(TweenBox(box, 5, 0.2f))->Append(TweenBox(box, 10, 0.2f));
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    Step(1);
    // At 0.3 s the second tween is half way from 5 to 10. Had it taken its start value when the
    // sequence was built, it would run from 0 and show 5.
    EXPECT_FLOAT_EQ(box.value, 7.5f);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
}

TEST_F(SequenceTest, RestartingLoopGoesBackToTheStartEveryCycle)
{
    // The hint pulse: scale to 0.8 over 0.5 s, back to 1 over 0.5 s, for ever.
    Box scale{1.0f};
    int cycleCallbacks = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(TweenBox(scale, 0.8f, 0.5f))
        ->Append(TweenBox(scale, 1.0f, 0.5f))
        ->AppendCallback([&] { ++cycleCallbacks; });
    seq->SetLoops(-1, ELoopType::Restart);
    Step(3, 0.25f);
    EXPECT_NEAR(scale.value, 0.9f, 1e-5f); // 0.75 s: half way back
    Step(2, 0.25f);
    EXPECT_NEAR(scale.value, 0.9f, 1e-5f); // 1.25 s: half way down again
    EXPECT_EQ(cycleCallbacks, 1);
    Step(40, 0.25f);
    // 45 frames of 0.25 s make 11.25 s, so eleven one-second cycles have ended.
    EXPECT_EQ(cycleCallbacks, 11);
    EXPECT_TRUE(seq->IsActive());
    seq->Kill();
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsWithCallbacks)
{
    Journal j;
    Box box;
    auto seq = Tweens::NewSequence();
    seq->Append(TweenBox(box, 10, 0.2f))->InsertCallback(0.1f, j.Note("middle"));
    seq->SetLoops(2, ELoopType::Yoyo);
    Step(1);
    EXPECT_EQ(j.lines.size(), 1u);
    // These two frames reach the end at 0.2 s and come back to timeline position 0.1, where both
    // the box value and the callback are checked.
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    EXPECT_EQ(j.lines.size(), 2u); // passed the middle again on the way back
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, EaseWarpsTheWholeTimeline)
{
    // The view's scale-in: 0.3 + 0.15 + 0.15 s with one sine in-out over all of it.
    Box box;
    auto seq = Tweens::NewSequence();
    seq->Append(TweenBox(box, 1, 0.3f))->Append(TweenBox(box, 2, 0.15f))->Append(TweenBox(box, 3, 0.15f));
    seq->SetEase(EEase::InOutSine);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.6f);
    Step(3);
    EXPECT_NEAR(box.value, 1.0f, 1e-4f); // the ease is symmetric: half the time, half the timeline
    Step(1);
    // At 0.4 s, two thirds of the time, the ease gives 0.75, which is position 0.45 on the
    // timeline. The second tween is then about finished and the box is near 2.
    EXPECT_GT(box.value, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 3.0f);
}

TEST_F(SequenceTest, NestedTargetDestroyedDropsTheWholeSequenceSilently)
{
    Journal j;
    Box a, b, c, d;
    auto seq = BuildOrderSequence(j, a, b, c, d);
    Step(3);
    // At 0.3 s b is half way. One dead target is enough to drop the whole sequence, without even
    // its kill callback.
    b.alive = false;
    Step(10);
    EXPECT_FALSE(seq->IsActive());
    for (const auto& line : j.lines)
    {
        EXPECT_NE(line, "callback");
        EXPECT_NE(line, "seq done");
        EXPECT_NE(line, "seq kill");
    }
}

TEST_F(SequenceTest, NestedTweensBelongToTheirSequence)
{
    Box a, b;
    auto inner = TweenBox(a, 1, 0.2f);
    auto seq = Tweens::NewSequence();
    seq->Append(inner);
    auto other = Tweens::NewSequence();
    other->Append(inner); // refused: already nested
    EXPECT_FALSE(Problems().empty());
    EXPECT_EQ(Tweens::Kill(&a), 0); // only top-level tweens answer to their target
    // Killing a nested tween directly has no effect; a still reaches 1 because the sequence goes
    // on driving it.
    inner->Kill();
    Step(2);
    EXPECT_FLOAT_EQ(a.value, 1.0f);

    auto late = Tweens::NewSequence();
    late->Append(TweenBox(a, 0, 0.2f));
    Step(1);
    late->Append(TweenBox(b, 1, 0.1f)); // refused: already playing; the tween plays on its own
    // The refused tween leaves the duration at 0.2 s, yet b reaches 1 one frame later because its
    // tween runs outside the sequence.
    EXPECT_FLOAT_EQ(late->Duration(), 0.2f);
    Step(1);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
}

TEST_F(SequenceTest, PrependAndIntervalsShiftTheTimeline)
{
    Journal j;
    Box a, b;
    auto seq = Tweens::NewSequence();
    // Both prepends push what is already there to the right: b ends up at 0.1 to 0.3, a at 0.3 to
    // 0.4, and the trailing interval puts the callback at 0.5.
    seq->Append(TweenBox(a, 1, 0.1f)->OnComplete(j.Note("a")))
        ->Prepend(TweenBox(b, 1, 0.2f)->OnComplete(j.Note("b")))
        ->PrependInterval(0.1f)
        ->AppendInterval(0.1f)
        ->AppendCallback(j.Note("end"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    Step(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b"}));
    Step(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b", "a"}));
    Step(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b", "a", "end"}));
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestInOrder)
{
    Journal j;
    Box a, b, c, d;
    auto seq = BuildOrderSequence(j, a, b, c, d);
    Step(1);
    // Only 0.1 s has been played, so b and c have not begun. Completing has to run them to their
    // end values before the sequence reports done and then killed.
    seq->Kill(true);
    EXPECT_EQ(j.lines.back(), "seq kill");
    EXPECT_EQ(j.lines[j.lines.size() - 2], "seq done");
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 1.0f);
}

TEST_F(SequenceTest, SequenceTargetAndDelayedStart)
{
    Box owner;
    Box box;
    auto seq = Tweens::NewSequence();
    // Five frames use up the delay, and the sixth brings the box half way. The sequence answers to
    // owner, so Kill(&owner) finds it although the nested tween animates box.
    seq->Append(TweenBox(box, 1, 0.2f))->SetDelay(0.5f)->SetTarget(&owner, [&owner] { return owner.alive; });
    Step(5);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    Step(2);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST_F(SequenceTest, CallbackAtTimeZeroAndEmptySequence)
{
    int calls = 0;
    int completes = 0;
    auto seq = Tweens::NewSequence();
    // A sequence holding just a callback lasts no time at all, but still fires and completes on
    // its first update.
    seq->AppendCallback([&] { ++calls; })->OnComplete([&] { ++completes; });
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);

    auto looping = Tweens::NewSequence();
    looping->AppendCallback([&] { ++calls; })->AppendInterval(0.2f)->SetLoops(3);
    Step(6);
    // The first sequence accounts for one call; three cycles of 0.2 s add calls at 0, 0.2 and 0.4
    // s, and none at the very end.
    EXPECT_EQ(calls, 4); // once more per cycle, each at the cycle's start
}

TEST_F(SequenceTest, NestedSequences)
{
    Journal j;
    Box a, b;
    auto inner = Tweens::NewSequence();
    inner->Append(TweenBox(a, 1, 0.2f))->AppendCallback(j.Note("inner end"));
    inner->SetLoops(2, ELoopType::Restart);
    auto outer = Tweens::NewSequence();
    outer->Append(inner)->Append(TweenBox(b, 1, 0.1f)->OnComplete(j.Note("b")));
    // The inner loops count towards the outer length: 2 * 0.2 + 0.1 = 0.5. At 0.3 s the inner
    // sequence is half way through its second cycle.
    EXPECT_FLOAT_EQ(outer->Duration(), 0.5f);
    Step(3);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    Step(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"inner end", "inner end", "b"}));
}
} // namespace
} // namespace Engine::TweenTest
