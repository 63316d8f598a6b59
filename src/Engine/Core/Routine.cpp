/*
 * Runs coroutines on behalf of behaviours, keeping one entry per started routine in a process-wide
 * list. Awaiting records a wait in the promise and suspends; Step later walks from the root frame
 * to the innermost child, asks IsReady and resumes that frame. A finished child passes control
 * back to its parent within the same step. Stopping only flags an entry, and Compact destroys
 * flagged frames once no resume is in progress. StartRoutine runs the first step immediately, and
 * RunRoutinePass carries on from there.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Internal/DetailAccess.h"
#include "Engine/Core/Internal/Lifecycle.h"
#include "Engine/Core/Internal/RoutineRunner.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace Engine
{
namespace
{
using A = DetailAccess;
using Handle = Routine::HandleType;
using Detail::EWaitKind;

// Absorbs the rounding of summed frame times, so that ten frames of 0.1 s meet a 1 s wait.
constexpr double kTimeEpsilon = 1e-6;

// Owns the root frame, and through each promise's child link the frames awaited below it. The host
// is not owned.
struct Entry
{
    int64_t id;
    const Behaviour* host;
    Handle root;
    bool stopped = false;
};

struct RunnerState
{
    std::vector<Entry> entries;
    int64_t nextId = 1;
    // Greater than zero while a routine is being resumed: stopped frames are destroyed only
    // afterwards, never under a running coroutine.
    int resumeDepth = 0;
    // Must equal the number of flagged entries: Compact uses it to return early and
    // RunningRoutineCount subtracts it.
    size_t stoppedCount = 0;
};

RunnerState& State()
{
    // Never destroyed, like the scenes whose behaviours run these routines: a process that ends
    // without Application::Reset leaves their frames to it.
    static RunnerState* state = new RunnerState();
    return *state;
}

void BeginWait(Routine::promise_type& p, EWaitKind kind)
{
    p.waitKind = kind;
    // Timed and conditional waits compare against this frame, so they cannot end in the frame they
    // began.
    p.waitStartFrame = Time::FrameCount();
}

void DestroyChain(Handle root)
{
    // Innermost first; each frame's locals go with it.
    std::vector<Handle> chain;
    // Handles are collected first because destroying a frame also destroys the promise holding its
    // child link.
    for (Handle h = root; h; h = h.promise().child)
        chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        it->destroy();
}

void Compact()
{
    RunnerState& s = State();
    if (s.resumeDepth > 0 || s.stoppedCount == 0)
        return;
    // Stopped entries leave the list before their frames are destroyed, because destructors of
    // routine locals may start or stop routines and so change the list.
    std::vector<Entry> stopped;
    auto keep =
        std::stable_partition(s.entries.begin(), s.entries.end(), [](const Entry& e) { return !e.stopped; });
    std::move(keep, s.entries.end(), std::back_inserter(stopped));
    s.entries.erase(keep, s.entries.end());
    s.stoppedCount = 0;
    for (Entry& e : stopped)
        DestroyChain(e.root);
}

Entry* FindEntry(int64_t id)
{
    // The returned pointer holds only until the list grows or is compacted.
    for (Entry& e : State().entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

void MarkStopped(Entry& e)
{
    // Stopping twice must not count twice.
    if (e.stopped)
        return;
    e.stopped = true;
    ++State().stoppedCount;
}

void LogRoutineError(const Behaviour* host, const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        Detail::LogCallbackException("A routine", host, &e);
    }
    catch (...)
    {
        Detail::LogCallbackException("A routine", host, nullptr);
    }
}

bool IsReady(Routine::promise_type& p, const Behaviour* host, bool& failed)
{
    const int64_t frame = Time::FrameCount();
    switch (p.waitKind)
    {
    case EWaitKind::Ready:
        return true;
    case EWaitKind::NextFrame:
    case EWaitKind::Frames:
        // WaitFrames{3} awaited in frame 10 resumes in frame 13.
        return frame >= p.waitUntilFrame;
    case EWaitKind::ScaledTime:
        // A wait of 0 seconds begun in frame 10 is therefore ready in frame 11 at the earliest.
        return frame > p.waitStartFrame && Time::GetTime() + kTimeEpsilon >= p.waitUntilTime;
    case EWaitKind::RealTime:
        return frame > p.waitStartFrame && Time::UnscaledTime() + kTimeEpsilon >= p.waitUntilTime;
    case EWaitKind::Until:
    {
        if (frame <= p.waitStartFrame)
            return false;
        bool ready = false;
        // Assumed failed until the condition returns, so one that throws leaves this true and Step
        // stops the routine.
        failed = true;
        Detail::Guarded("A WaitUntil condition", host,
                        [&]
                        {
                            ready = p.waitPredicate && p.waitPredicate();
                            failed = false;
                        });
        return ready;
    }
    // A waiting parent is released by Step, which sets it to Ready when the child finishes.
    case EWaitKind::Child:
        return false;
    }
    return false;
}

// Resumes the routine's innermost frame while it can go on this frame. The entry is addressed
// by index because resuming may start routines and grow the list.
void Step(size_t index)
{
    RunnerState& s = State();
    // While this is above zero Compact does nothing, so the index keeps naming the same entry even
    // if the list grows.
    ++s.resumeDepth;
    while (true)
    {
        Entry& entry = s.entries[index];
        if (entry.stopped)
            break;
        Handle h = entry.root;
        while (h.promise().child)
            h = h.promise().child;
        bool failed = false;
        if (!IsReady(h.promise(), entry.host, failed))
        {
            if (failed)
                MarkStopped(entry);
            break;
        }
        // Frees whatever the condition captured before the routine goes on.
        if (h.promise().waitKind == EWaitKind::Until)
            h.promise().waitPredicate = nullptr;
        const Behaviour* host = entry.host;
        h.resume();
        // The entry may have moved (new routines started) or been stopped by the step.
        Entry& after = s.entries[index];
        if (after.stopped)
            break;
        if (!h.done())
        {
            if (h.promise().waitKind == EWaitKind::Child)
                continue; // the awaited routine runs its first step now
            break;
        }
        // Copied out because destroying the frame below would take the promise's error with it.
        std::exception_ptr error = h.promise().error;
        if (h == after.root)
        {
            if (error)
                LogRoutineError(host, error);
            // The finished root frame is only flagged; Compact destroys it later.
            MarkStopped(after);
            break;
        }
        Handle parent = h.promise().parent;
        // Unlinked before the frame is destroyed, so that DestroyChain cannot reach a dead child.
        parent.promise().child = nullptr;
        h.destroy();
        if (error)
        {
            // A child's exception is not rethrown into its parent; it ends the whole chain.
            LogRoutineError(host, error);
            MarkStopped(after);
            break;
        }
        // Lets the next turn of the loop resume the parent in this same frame.
        parent.promise().waitKind = EWaitKind::Ready;
    }
    --s.resumeDepth;
}
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        // A frame still held here was never handed to the runner, so nothing else would destroy
        // it.
        if (_handle)
            DestroyChain(_handle);
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        DestroyChain(_handle);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait)
{
    BeginWait(*this, EWaitKind::ScaledTime);
    waitUntilTime = Time::GetTime() + wait.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait)
{
    BeginWait(*this, EWaitKind::RealTime);
    waitUntilTime = Time::UnscaledTime() + wait.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitFrames wait)
{
    // A ready awaiter lets the coroutine run on without suspending or recording a wait.
    if (wait.frames <= 0)
        return {true};
    BeginWait(*this, EWaitKind::Frames);
    waitUntilFrame = Time::FrameCount() + wait.frames;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait)
{
    BeginWait(*this, EWaitKind::Until);
    waitPredicate = std::move(wait.predicate);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine routine)
{
    if (!routine.IsValid())
        return {true};
    BeginWait(*this, EWaitKind::Child);
    // Release takes the frame from the parameter, whose destructor would otherwise destroy the
    // child about to run.
    child = routine.Release();
    child.promise().parent = HandleType::from_promise(*this);
    return {};
}

bool RoutineHandle::IsRunning() const
{
    if (_id == 0)
        return false;
    // A compacted entry is no longer found, so old ids simply read as not running.
    const Entry* e = FindEntry(_id);
    return e && !e->stopped;
}

namespace Detail
{
RoutineHandle StartRoutine(Behaviour& host, Routine routine)
{
    if (!routine.IsValid())
        return {};
    GameObject* owner = host.GetGameObject();
    // On refusal the routine parameter still owns its frame and destroys it without running any of
    // the body.
    if (!owner || !owner->ActiveInHierarchy() || A::Destroyed(host))
    {
        Debug::LogWarning(fmt::format("A routine could not be started because '{}' is inactive",
                                      owner ? owner->Name() : std::string()));
        return {};
    }
    RunnerState& s = State();
    const int64_t id = s.nextId++;
    s.entries.push_back({id, &host, routine.Release()});
    // Set before the first step, so that a StopAllRoutines call within that step can clear it
    // again.
    A::HasRoutines(host) = true;
    // Runs up to the first wait before the caller has the handle; a routine that never waits is
    // already finished on return.
    Step(s.entries.size() - 1);
    Compact();
    return RoutineHandle(id);
}

void StopRoutine(const Behaviour& host, int64_t id)
{
    // The host must match, so a behaviour cannot stop another's routine by its id.
    if (Entry* e = FindEntry(id); e && e->host == &host)
        MarkStopped(*e);
    Compact();
}

void StopAllRoutines(const Behaviour& host)
{
    // Only flags entries, which keeps the list steady during the loop; the frames go in Compact
    // afterwards.
    for (Entry& e : State().entries)
        if (e.host == &host)
            MarkStopped(e);
    A::HasRoutines(const_cast<Behaviour&>(host)) = false;
    Compact();
}

bool IsRoutineRunning(int64_t id)
{
    return RoutineHandle(id).IsRunning();
}

void RunRoutinePass()
{
    RunnerState& s = State();
    // Holds compaction off for the whole pass, since removing entries midway would shift the
    // indices and make count too large.
    ++s.resumeDepth;
    // Routines started during the pass have already run their first step.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i)
        if (!s.entries[i].stopped)
            Step(i);
    --s.resumeDepth;
    Compact();
}

size_t RunningRoutineCount()
{
    const RunnerState& s = State();
    return s.entries.size() - s.stoppedCount;
}

void ResetRoutines()
{
    RunnerState& s = State();
    s.resumeDepth = 0;
    for (Entry& e : s.entries)
        MarkStopped(e);
    // Frames must be destroyed before the state is replaced, because dropping a coroutine handle
    // does not free its frame.
    Compact();
    s = RunnerState();
}
} // namespace Detail
} // namespace Engine
