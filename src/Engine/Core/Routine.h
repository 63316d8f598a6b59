#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Engine
{
class Behaviour;

// Waits a routine can co_await. Scaled waits follow Time::GetTime (they stop while the time
// scale is 0); realtime waits follow the unscaled clock. A wait always lasts at least until
// the next frame, so a routine never spins within one frame.
struct WaitForSeconds
{
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime
{
    float seconds = 0.0f;
};
// Resumes after that many frames; 0 or less does not suspend at all.
struct WaitFrames
{
    int frames = 1;
};
// Checked once per frame after the behaviours' Update; resumes in the first frame it is true.
struct WaitUntil
{
    std::function<bool()> predicate;
};

namespace Detail
{
enum class EWaitKind
{
    Ready,
    NextFrame,
    ScaledTime,
    RealTime,
    Frames,
    Until,
    Child,
};
} // namespace Detail

// The return type of a routine: a C++20 coroutine run by a Behaviour (StartRoutine). Write it
// as a member function or a free function taking its inputs by value: a capturing lambda dies
// before its routine resumes.
//
//   Engine::Routine Blink() { while (true) { Toggle(); co_await Engine::WaitForSeconds{0.5f}; } }
//   StartRoutine(Blink());
//
// A routine may co_await another Routine; it resumes when that one has finished.
class Routine
{
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        Detail::EWaitKind waitKind = Detail::EWaitKind::Ready;
        double waitUntilTime = 0.0;
        int64_t waitUntilFrame = 0;
        int64_t waitStartFrame = 0;
        std::function<bool()> waitPredicate;
        HandleType child;
        HandleType parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter
        {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitFrames wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over to the caller (the routine runner).
    HandleType Release()
    {
        HandleType h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    explicit Routine(HandleType handle) : _handle(handle) {}
    HandleType _handle;
};

// Identifies one started routine, for StopRoutine. Copyable; a finished or stopped routine's
// handle stays harmless.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(int64_t id) : _id(id) {}

    int64_t Id() const { return _id; }
    bool IsValid() const { return _id != 0; }
    // Still scheduled (not finished, not stopped, host alive).
    bool IsRunning() const;

private:
    int64_t _id = 0;
};
} // namespace Engine
