#pragma once

#include "Engine/Tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class AnimationCurve;
class Sequence;
class Tween;
class TweenManager;

using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class ELoopType
{
    Restart,     // every cycle plays from the start again
    Yoyo,        // every second cycle plays backwards
    Incremental, // every cycle goes on from where the last one ended
};

// Base of value tweens and sequences: the timeline (delay, duration, loops), play state and
// callbacks. A tween starts playing on its own; the TweenManager advances it once a frame.
// Setters return the tween so that calls chain: Tweens::To(...)->SetDelay(1)->OnComplete(f).
// A tween that has a target dies with it: once the target reads as destroyed the tween is
// dropped without calling any callback, since callbacks usually touch the target.
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    // Time inside the engine is kept in whole microseconds so that frames of 0.1 s add up to
    // exactly 0.3 s, and a 0.3 s tween ends on the third such frame.
    using Micros = int64_t;
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetDelay(float seconds);
    // loops = -1 repeats for ever (not allowed inside a sequence); 0 and 1 both play once.
    TweenPtr SetLoops(int loops, ELoopType type = ELoopType::Restart);
    TweenPtr SetEase(EEase ease);
    TweenPtr SetEase(EaseFunction ease);
    TweenPtr SetEase(const AnimationCurve& curve);
    // Unscaled time keeps the tween running while the game's time scale is 0 (pause screens).
    TweenPtr SetUpdate(bool unscaledTime);
    // With auto-kill off a completed tween stays alive, so that it can be restarted.
    TweenPtr SetAutoKill(bool autoKill);
    // The target is what Tweens::Kill(target) matches; `alive` reports whether it still exists.
    TweenPtr SetTarget(const void* target, std::function<bool()> alive = {});

    TweenPtr OnStart(TweenCallback callback);    // first time it plays, after the delay
    TweenPtr OnUpdate(TweenCallback callback);   // after every step that moved it
    TweenPtr OnComplete(TweenCallback callback); // when the last loop ends
    TweenPtr OnKill(TweenCallback callback);     // when killed (also after auto-kill)

    void Pause();
    void Play();
    // Back to the start (values and all), then plays again. OnStart does not run again.
    void Restart();
    // Jumps to the end, runs the completion; a tween that loops for ever ends its current cycle.
    void Complete();
    // Stops for good. With complete, the end values are applied and OnComplete runs first.
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing && !IsComplete(); }
    bool IsComplete() const { return _completeFired; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsUnscaled() const { return _unscaled; }
    bool AutoKill() const { return _autoKill; }
    const void* Target() const { return _target; }
    // False once the target has been destroyed.
    bool TargetAlive() const;

    float Delay() const;
    // One cycle, or every cycle with includeLoops (infinity when it loops for ever).
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended.
    float Elapsed() const;
    int Loops() const { return _loops; }
    int CompletedLoops() const;
    ELoopType LoopType() const { return _loopType; }

protected:
    Tween();

    // Where in which cycle the tween stands: cycle index and time into that cycle.
    struct Cursor
    {
        int64_t loop = 0;
        Micros pos = 0;
    };

    // Takes start values the first time the tween plays. False when the target is gone.
    virtual bool Startup() = 0;
    // Moves the tween's content from one place on its timeline to another (`inclusive`: from
    // the very start of a cycle, so callbacks placed at time 0 still run). False when the
    // target is gone.
    virtual bool MoveTo(Cursor from, Cursor to, bool inclusive, bool callbacks) = 0;
    // Drops callbacks and captured state once the tween is dead, so cycles through captures break.
    virtual void Release();

    // Runs a user callback; what it throws is logged, never passed on.
    static void Invoke(const TweenCallback& callback, const char* what);
    static Micros ToMicros(double seconds);
    // Eased progress of the single-cycle position.
    double EasedProgress(Micros pos) const;

    Micros _duration = 0;
    EEase _ease = EEase::Linear;
    EaseFunction _customEase;

private:
    friend class Sequence;
    friend class TweenManager;

    Micros FullDuration() const;
    Cursor CursorAt(Micros time) const;
    // The heart of the timeline: go to `time` (delay included), run what it passes. False when
    // the target is gone; the caller then drops the tween.
    bool GoTo(Micros time, bool callbacks);
    bool Advance(Micros step);
    // Silent end used when the target is gone.
    void Drop();
    bool CanControl(const char* what) const;

    Micros _delay = 0;
    Micros _time = 0;
    int _loops = 1;
    ELoopType _loopType = ELoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _playing = true;
    bool _killed = false;
    bool _released = false;
    bool _startupDone = false;
    bool _startFired = false;
    bool _completeFired = false;
    bool _registered = false;
    Sequence* _parent = nullptr;
    const void* _target = nullptr;
    std::function<bool()> _alive;
    TweenCallback _onStart;
    TweenCallback _onUpdate;
    TweenCallback _onComplete;
    TweenCallback _onKill;
};
} // namespace Engine
