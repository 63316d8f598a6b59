/*
 * Starts coroutines on a host behaviour and steps frames to check when they resume, when they stop
 * and when their frames are freed. The first step of a routine runs before StartRoutine returns;
 * later ones run during Step, and the journal entries carry the frame number as proof. The
 * expected numbers rest on the fixture's time step of 0.1 s per frame. Routines end here by
 * handle, by a destroyed or deactivated host, by an exception or by running out.
 */
#include "Engine/Core/Routine.h"

#include "CoreFixture.h"
#include "Engine/Core/GameObject.h"

#include <memory>
#include <stdexcept>

namespace CoreTest
{
using Engine::GameObject;
using Engine::Routine;
using Engine::Time;
using Strings = std::vector<std::string>;

// Hosts routines and records when each step ran (frame numbers).
class Host : public Engine::Behaviour
{
public:
    // Borrowed from the fixture and set by MakeHost after AddComponent, so Note must not be called
    // before that, for example from Awake.
    std::vector<std::string>* journal = nullptr;

    void Note(const std::string& what)
    {
        journal->push_back(what + "@" + std::to_string(Time::FrameCount()));
    }
};

// Sets a flag when the coroutine frame that holds it is destroyed.
struct FrameGuard
{
    std::shared_ptr<bool> destroyed;
    ~FrameGuard()
    {
        if (destroyed)
            *destroyed = true;
    }
};

Routine AfterSeconds(Host* host, float seconds)
{
    host->Note("begin");
    co_await Engine::WaitForSeconds{seconds};
    host->Note("scaled");
}

Routine AfterRealSeconds(Host* host, float seconds)
{
    co_await Engine::WaitForSecondsRealtime{seconds};
    host->Note("real");
}

Routine AfterFrames(Host* host, int frames)
{
    co_await Engine::WaitFrames{frames};
    host->Note("frames" + std::to_string(frames));
}

Routine Guarded(Host* host, std::shared_ptr<bool> destroyed)
{
    // The guard is a local of the coroutine, so it is destroyed with the frame even when the wait
    // never ends.
    FrameGuard guard{std::move(destroyed)};
    co_await Engine::WaitForSeconds{1.0f};
    host->Note("resumed");
}

Routine Inner(Host* host)
{
    host->Note("inner.begin");
    co_await Engine::WaitFrames{2};
    host->Note("inner.end");
}

Routine Outer(Host* host)
{
    host->Note("outer.begin");
    co_await Inner(host);
    host->Note("outer.end");
}

Routine Throws(Host* host)
{
    co_await Engine::WaitFrames{1};
    host->Note("before throw");
    throw std::runtime_error("routine failed");
}

class RoutineTest : public CoreFixture
{
protected:
    Host* MakeHost()
    {
        GameObject* object = GameObject::Create("Host");
        Host* host = object->AddComponent<Host>();
        host->journal = &journal;
        return host;
    }
};

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealtimeWaitDoesNot)
{
    Host* host = MakeHost();
    host->StartRoutine(AfterSeconds(host, 1.0f));
    host->StartRoutine(AfterRealSeconds(host, 1.0f));
    EXPECT_EQ(journal, (Strings{"begin@0"})) << "the first step runs at once";

    Step(5); // 0.5 s of both clocks
    Time::SetTimeScale(0.0f);
    Step(10); // realtime reaches 1.5 s; game time stands still
    // The real wait ends at frame 10 (10 * 0.1 s) although the time scale has been 0 since frame
    // 5.
    EXPECT_EQ(journal, (Strings{"begin@0", "real@10"}));
    Time::SetTimeScale(2.0f);
    Step(3); // game time 0.5 + 3 * 0.2
    // Game time reaches 0.7, 0.9 and 1.1 s in frames 16, 17 and 18, so the wait of 1 s ends in
    // frame 18.
    EXPECT_EQ(journal, (Strings{"begin@0", "real@10", "scaled@18"}));
}

TEST_F(RoutineTest, FrameWaitsCountFramesAndZeroDoesNotSuspend)
{
    Host* host = MakeHost();
    host->StartRoutine(AfterFrames(host, 0));
    host->StartRoutine(AfterFrames(host, 1));
    host->StartRoutine(AfterFrames(host, 3));
    EXPECT_EQ(journal, (Strings{"frames0@0"}));
    Step(3);
    EXPECT_EQ(journal, (Strings{"frames0@0", "frames1@1", "frames3@3"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame)
{
    Host* host = MakeHost();
    int checks = 0;
    bool open = false;
    // The pointers go in as parameters because those are copied into the coroutine frame, whereas
    // captures would stay in the lambda object and be valid only as long as it lives.
    auto routine = [](Host* h, int* count, bool* flag) -> Routine
    {
        co_await Engine::WaitUntil{[count, flag]
                                   {
                                       ++*count;
                                       return *flag;
                                   }};
        h->Note("until");
    };
    host->StartRoutine(routine(host, &checks, &open));
    Step(3);
    EXPECT_EQ(checks, 3);
    open = true;
    Step(2);
    EXPECT_EQ(journal, (Strings{"until@4"}));
    // Frames 1 to 3 found the flag closed and frame 4 found it open; in frame 5 there is no wait
    // left to check.
    EXPECT_EQ(checks, 4);
}

TEST_F(RoutineTest, DestroyedHostStopsItsRoutinesAndFreesTheirFrames)
{
    Host* host = MakeHost();
    auto destroyed = std::make_shared<bool>(false);
    Engine::RoutineHandle handle = host->StartRoutine(Guarded(host, destroyed));
    // This is 0.5 s into a wait of 1 s, so the routine is still suspended when its host goes.
    Step(5);
    EXPECT_TRUE(handle.IsRunning());
    GameObject::Destroy(host->GetGameObject());
    Step(1);
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(handle.IsRunning());
    Step(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingTheBehaviourDoesNot)
{
    Host* host = MakeHost();
    auto destroyed = std::make_shared<bool>(false);
    host->StartRoutine(AfterFrames(host, 2));
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(journal, (Strings{"frames2@2"}));

    host->SetEnabled(true);
    host->StartRoutine(Guarded(host, destroyed));
    // Deactivation frees the suspended frame at once, without a Step, and activating the object
    // again does not bring the routine back.
    host->GetGameObject()->SetActive(false);
    EXPECT_TRUE(*destroyed);
    host->GetGameObject()->SetActive(true);
    Step(20);
    EXPECT_EQ(journal, (Strings{"frames2@2"}));

    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(AfterFrames(host, 1)).IsValid());
    EXPECT_EQ(log.CountContaining("could not be started"), 1u);
}

TEST_F(RoutineTest, StopRoutineByHandle)
{
    Host* host = MakeHost();
    auto destroyed = std::make_shared<bool>(false);
    Engine::RoutineHandle stopped = host->StartRoutine(Guarded(host, destroyed));
    Engine::RoutineHandle kept = host->StartRoutine(AfterFrames(host, 2));
    host->StopRoutine(stopped);
    // Stopping twice is allowed: the handle of a stopped routine does nothing and leaves the other
    // routine alone.
    host->StopRoutine(stopped);
    EXPECT_TRUE(*destroyed);
    EXPECT_TRUE(kept.IsRunning());
    Step(20);
    EXPECT_EQ(journal, (Strings{"frames2@2"}));
    EXPECT_FALSE(kept.IsRunning());
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn)
{
    Host* host = MakeHost();
    host->StartRoutine(Outer(host));
    Step(3);
    // The caller goes on in the very frame in which the awaited routine ends, so outer.end carries
    // frame 2 and not 3.
    EXPECT_EQ(journal, (Strings{"outer.begin@0", "inner.begin@0", "inner.end@2", "outer.end@2"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds)
{
    Host* host = MakeHost();
    Engine::RoutineHandle failing = host->StartRoutine(Throws(host));
    host->StartRoutine(AfterFrames(host, 2));
    Step(3);
    EXPECT_EQ(journal, (Strings{"before throw@1", "frames2@2"}));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(log.CountContaining("routine failed"), 1u);
}

TEST_F(RoutineTest, RoutineMayStopItsOwnHost)
{
    Host* host = MakeHost();
    auto routine = [](Host* h) -> Routine
    {
        co_await Engine::WaitFrames{1};
        h->Note("deactivating");
        // The routine is running while its host is switched off, and a coroutine may be destroyed
        // only when suspended. So it goes on to the next co_await and ends there.
        h->GetGameObject()->SetActive(false);
        h->Note("after");
        co_await Engine::WaitFrames{1};
        h->Note("never");
    };
    host->StartRoutine(routine(host));
    Step(3);
    EXPECT_EQ(journal, (Strings{"deactivating@1", "after@1"}));
}
} // namespace CoreTest
