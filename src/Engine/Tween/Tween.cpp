/*
 * Moves a tween along its timeline of delay and cycles, and runs its callbacks. Advance, Restart
 * and most of Complete go through GoTo, which clamps the time, starts the content once, turns
 * times into cycle cursors and hands them to the derived MoveTo. A false result means the target
 * is gone, and Restart and Complete then drop the tween without further callbacks. Kill marks the
 * tween and runs OnKill, while captured state stays until Release. Since a callback may kill the
 * tween, _killed is tested again after callbacks.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Debug.h"
#include "Engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Engine
{
namespace
{
constexpr Tween::Micros kForever = std::numeric_limits<Tween::Micros>::max();
} // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

TweenPtr Tween::SetDelay(float seconds)
{
    // Refused inside a sequence, which stored the tween's full length when it took it in.
    if (CanControl("SetDelay"))
    {
        _delay = std::max<Micros>(0, ToMicros(seconds));
    }
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, ELoopType type)
{
    if (CanControl("SetLoops"))
    {
        _loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        _loopType = type;
    }
    return shared_from_this();
}

TweenPtr Tween::SetEase(EEase ease)
{
    _ease = ease;
    // EasedProgress prefers the custom ease, so it must be emptied for _ease to count.
    _customEase = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction ease)
{
    _customEase = std::move(ease);
    return shared_from_this();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve)
{
    _customEase = [curve](float t) { return curve.Evaluate(t); };
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime)
{
    _unscaled = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill)
{
    _autoKill = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target, std::function<bool()> alive)
{
    _target = target;
    _alive = std::move(alive);
    return shared_from_this();
}

TweenPtr Tween::OnStart(TweenCallback callback)
{
    _onStart = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(TweenCallback callback)
{
    _onUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(TweenCallback callback)
{
    _onComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(TweenCallback callback)
{
    _onKill = std::move(callback);
    return shared_from_this();
}

bool Tween::CanControl(const char* what) const
{
    if (_parent != nullptr)
    {
        Debug::LogWarning(std::string("[Tween] ") + what + " ignored: the tween belongs to a sequence");
        return false;
    }
    return true;
}

void Tween::Pause()
{
    if (!_killed && CanControl("Pause"))
    {
        _playing = false;
    }
}

void Tween::Play()
{
    if (!_killed && CanControl("Play"))
    {
        _playing = true;
    }
}

void Tween::Restart()
{
    if (_killed || !CanControl("Restart"))
    {
        return;
    }
    auto self = shared_from_this();
    if (!GoTo(0, false))
    {
        Drop();
        return;
    }
    // A zero-length tween is at its end even at time 0, so GoTo leaves it marked complete;
    // clearing the mark lets it finish again.
    _completeFired = false;
    _playing = true;
}

void Tween::Complete()
{
    if (_killed || !CanControl("Complete") || _completeFired)
    {
        return;
    }
    // Holds the tween while callbacks run, since one of them may drop the last outside reference.
    auto self = shared_from_this();
    if (!TargetAlive())
    {
        Drop();
        return;
    }
    // An endless tween of zero duration still has an end, its delay, and is handled here too.
    if (_loops != kInfiniteLoops || _duration <= 0)
    {
        if (!GoTo(FullDuration(), true))
        {
            Drop();
        }
        return;
    }
    // A cycle that never ends: finish the one under way and complete there.
    if (!_startFired && !GoTo(_delay + 1, true))
    {
        Drop();
        return;
    }
    if (_killed)
    {
        return;
    }
    // The tween has started by now: the GoTo above went one microsecond past the delay, the first
    // time that counts as in play.
    const Cursor now = CursorAt(_time);
    if (!MoveTo(now, Cursor{now.loop, _duration}, false, true))
    {
        Drop();
        return;
    }
    if (_killed)
    {
        return;
    }
    // Set before the callbacks, so a Complete call made from one of them returns at once.
    _completeFired = true;
    Invoke(_onUpdate, "OnUpdate");
    if (!_killed)
    {
        Invoke(_onComplete, "OnComplete");
    }
    if (!_killed && _autoKill)
    {
        Kill(false);
    }
}

void Tween::Kill(bool complete)
{
    if (_killed || !CanControl("Kill"))
    {
        return;
    }
    auto self = shared_from_this();
    if (complete)
    {
        Complete();
        // The tween may already be dead here, by auto-kill for example; going on would run OnKill
        // a second time.
        if (_killed)
        {
            return;
        }
    }
    _killed = true;
    Invoke(_onKill, "OnKill");
}

void Tween::Drop()
{
    _killed = true;
}

void Tween::Release()
{
    _released = true;
    _alive = nullptr;
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
    _customEase = nullptr;
}

bool Tween::TargetAlive() const
{
    return !_alive || _alive();
}

float Tween::Delay() const
{
    return static_cast<float>(_delay) * 1e-6f;
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
    {
        return static_cast<float>(_duration) * 1e-6f;
    }
    if (_loops == kInfiniteLoops && _duration > 0)
    {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(_duration * _loops) * 1e-6f;
}

float Tween::Elapsed() const
{
    return static_cast<float>(std::max<Micros>(0, _time - _delay)) * 1e-6f;
}

int Tween::CompletedLoops() const
{
    // At the end of 3 loops CursorAt reports cycle 2, so the finished count comes from _loops.
    if (_completeFired && _loops != kInfiniteLoops)
    {
        return _loops;
    }
    if (_time <= _delay || _duration <= 0)
    {
        return 0;
    }
    return static_cast<int>(CursorAt(_time).loop);
}

void Tween::Invoke(const TweenCallback& callback, const char* what)
{
    if (!callback)
    {
        return;
    }
    try
    {
        // A copy, because the callback may kill and release the tween that holds it.
        const TweenCallback run = callback;
        run();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(std::string("[Tween] ") + what + " callback threw: " + e.what());
    }
    catch (...)
    {
        Debug::LogException(std::string("[Tween] ") + what + " callback threw an unknown exception");
    }
}

Tween::Micros Tween::ToMicros(double seconds)
{
    if (!std::isfinite(seconds))
    {
        return seconds > 0 ? kForever : 0;
    }
    // Rounding absorbs float error: 0.1f is slightly above 0.1 and still gives 100000.
    return static_cast<Micros>(std::llround(seconds * 1e6));
}

double Tween::EasedProgress(Micros pos) const
{
    // A tween of zero duration counts as finished, so it shows its end value.
    const float t =
        _duration > 0 ? static_cast<float>(static_cast<double>(pos) / static_cast<double>(_duration)) : 1.0f;
    if (_customEase)
    {
        // Custom curves may be authored loosely; pin the ends so tweens land on their values.
        if (t <= 0.0f)
        {
            return 0.0;
        }
        if (t >= 1.0f)
        {
            return 1.0;
        }
        return _customEase(t);
    }
    return Ease::Evaluate(_ease, t);
}

Tween::Micros Tween::FullDuration() const
{
    if (_duration <= 0)
    {
        return _delay;
    }
    if (_loops == kInfiniteLoops)
    {
        return kForever;
    }
    // The delay counts once, not per cycle: 0.5 s and three cycles of 2 s give 6500000.
    return _delay + _duration * _loops;
}

Tween::Cursor Tween::CursorAt(Micros time) const
{
    if (_duration <= 0)
    {
        return {0, 0};
    }
    const Micros p = std::max<Micros>(0, time - _delay);
    // With three cycles of 2 s and no delay, 3 s is {1, 1 s} and 4 s is {2, 0}, but 6 s is {2, 2
    // s} and not {3, 0}, so the tween rests at the end of its last cycle.
    if (_loops != kInfiniteLoops && p >= _duration * _loops)
    {
        return {_loops - 1, _duration};
    }
    return {p / _duration, p % _duration};
}

bool Tween::Advance(Micros step)
{
    const Micros full = FullDuration();
    // Compares with the time left instead of adding first, which could overflow for a very large
    // step.
    const Micros next = (step >= full - _time) ? full : _time + step;
    return GoTo(next, true);
}

bool Tween::GoTo(Micros time, bool callbacks)
{
    if (_killed)
    {
        return true;
    }
    if (_alive && !_alive())
    {
        return false;
    }
    const Micros full = FullDuration();
    time = std::clamp<Micros>(time, 0, full);
    const Micros prev = _time;
    const bool reachedEnd = time >= full;
    // Exactly at the end of the delay the tween is still waiting, unless its duration is 0 and
    // that is also its end.
    const bool inPlay = time > _delay || reachedEnd;
    _time = time;

    if (!inPlay)
    {
        // Rewound into the delay: a tween that already ran shows its start again.
        _completeFired = false;
        if (_startupDone && prev > _delay)
        {
            return MoveTo(CursorAt(prev), Cursor{0, 0}, false, callbacks);
        }
        return true;
    }
    // Nothing moved, so the callbacks are skipped, but a first start or a completion still owed
    // goes through.
    if (time == prev && _startFired && (_completeFired || !reachedEnd))
    {
        return true;
    }

    // Coming out of the delay, content at time 0 has not run yet, so MoveTo must include it.
    const bool fromStart = prev <= _delay;
    if (!_startupDone)
    {
        _startupDone = true;
        if (!Startup())
        {
            return false;
        }
    }
    if (!_startFired)
    {
        // Marked even on a silent move, so OnStart is then used up.
        _startFired = true;
        if (callbacks)
        {
            Invoke(_onStart, "OnStart");
            if (_killed)
            {
                return true;
            }
        }
    }

    const Cursor from = fromStart ? Cursor{0, 0} : CursorAt(prev);
    if (!MoveTo(from, CursorAt(time), fromStart, callbacks))
    {
        return false;
    }
    if (_killed)
    {
        return true;
    }
    if (callbacks)
    {
        Invoke(_onUpdate, "OnUpdate");
        if (_killed)
        {
            return true;
        }
    }
    if (!reachedEnd)
    {
        _completeFired = false;
        return true;
    }
    if (!_completeFired)
    {
        _completeFired = true;
        if (callbacks)
        {
            Invoke(_onComplete, "OnComplete");
        }
        // A child stays alive after completing, because its sequence may rewind and play it again.
        if (!_killed && _autoKill && _parent == nullptr)
        {
            Kill(false);
        }
    }
    return true;
}
} // namespace Engine
