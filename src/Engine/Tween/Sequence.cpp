/*
 * Keeps child tweens and callbacks sorted on a timeline and plays them as the content of one
 * tween. The building methods check that the sequence may still change, then Place sorts items in
 * and extends _duration. In play, MoveTo splits a move into cycles, Local turns positions into
 * eased or mirrored time, MoveLocal cuts the way at item boundaries, and Step runs callbacks and
 * moves children. A false result from a child means its target is gone, and it ends the whole
 * move.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine
{
Sequence::Sequence()
{
    _ease = EEase::Linear;
}

SequencePtr Sequence::Self()
{
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

bool Sequence::Locked(const char* what) const
{
    if (_startupDone || _parent != nullptr || _killed)
    {
        Debug::LogWarning(std::string("[Tween] Sequence.") + what +
                          " ignored: the sequence has started, belongs to another sequence or is dead");
        return true;
    }
    return false;
}

bool Sequence::Adopt(const TweenPtr& tween, const char* what)
{
    if (Locked(what))
    {
        return false;
    }
    if (!tween || tween.get() == this || tween->_killed || tween->_parent != nullptr || tween->_startFired ||
        tween->_time > 0)
    {
        Debug::LogWarning(std::string("[Tween] Sequence.") + what +
                          " ignored: the tween is missing, dead, already playing or in a sequence");
        return false;
    }
    // An endless child would report the largest Micros value as its length, and start + span would
    // overflow.
    if (tween->_loops == kInfiniteLoops)
    {
        Debug::LogWarning("[Tween] a tween that loops for ever plays once inside a sequence");
        tween->_loops = 1;
    }
    // From here CanControl refuses SetDelay and SetLoops on the child, so the span stored with its
    // item stays right.
    tween->_parent = this;
    return true;
}

void Sequence::Place(Item item)
{
    _duration = std::max(_duration, item.start + item.span);
    const auto at = std::upper_bound(_items.begin(), _items.end(), item,
                                     [](const Item& a, const Item& b)
                                     { return a.start != b.start ? a.start < b.start : a.order < b.order; });
    _items.insert(at, std::move(item));
}

void Sequence::Shift(Micros by)
{
    for (auto& item : _items)
    {
        item.start += by;
    }
    _lastInsert += by;
    _duration += by;
}

SequencePtr Sequence::Append(const TweenPtr& tween)
{
    if (Adopt(tween, "Append"))
    {
        // Taken before Place extends _duration. After appending 1 s and 2 s, _lastInsert is
        // 1000000 and _duration 3000000, so a Join starts beside the second tween.
        _lastInsert = _duration;
        Place({_duration, tween->FullDuration(), _nextOrder++, tween, nullptr});
    }
    return Self();
}

SequencePtr Sequence::Prepend(const TweenPtr& tween)
{
    if (Adopt(tween, "Prepend"))
    {
        const Micros span = tween->FullDuration();
        Shift(span);
        _lastInsert = 0;
        // The falling negative order puts this item ahead of others that also start at 0, for
        // example when its span is 0 and Shift moved nothing.
        Place({0, span, --_prependOrder, tween, nullptr});
    }
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween)
{
    if (Adopt(tween, "Join"))
    {
        Place({_lastInsert, tween->FullDuration(), _nextOrder++, tween, nullptr});
    }
    return Self();
}

SequencePtr Sequence::Insert(float atSeconds, const TweenPtr& tween)
{
    if (Adopt(tween, "Insert"))
    {
        _lastInsert = std::max<Micros>(0, ToMicros(atSeconds));
        Place({_lastInsert, tween->FullDuration(), _nextOrder++, tween, nullptr});
    }
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds)
{
    if (!Locked("AppendInterval"))
    {
        _duration += std::max<Micros>(0, ToMicros(seconds));
    }
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds)
{
    if (!Locked("PrependInterval"))
    {
        Shift(std::max<Micros>(0, ToMicros(seconds)));
    }
    return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback)
{
    if (!Locked("AppendCallback"))
    {
        Place({_duration, 0, _nextOrder++, nullptr, std::move(callback)});
    }
    return Self();
}

SequencePtr Sequence::InsertCallback(float atSeconds, TweenCallback callback)
{
    if (!Locked("InsertCallback"))
    {
        Place({std::max<Micros>(0, ToMicros(atSeconds)), 0, _nextOrder++, nullptr, std::move(callback)});
    }
    return Self();
}

// Children take their start values in their own GoTo when the timeline first reaches them, so a
// later child sees what earlier ones left.
bool Sequence::Startup()
{
    return true;
}

void Sequence::Release()
{
    Tween::Release();
    for (auto& item : _items)
    {
        if (item.tween)
        {
            // Set directly, because Kill refuses a tween that has a parent; the child's OnKill
            // does not run.
            item.tween->_killed = true;
            item.tween->Release();
        }
    }
    _items.clear();
}

Tween::Micros Sequence::Local(int64_t loop, Micros pos) const
{
    // With a 4 s timeline, position 1 s of cycle 1 mirrors to 3 s. The ease is applied after
    // mirroring, so the way back retraces the same warp.
    Micros u = (LoopType() == ELoopType::Yoyo && (loop % 2) == 1) ? _duration - pos : pos;
    if (_duration > 0 && (_customEase || _ease != EEase::Linear))
    {
        const double eased = EasedProgress(u);
        u = std::clamp<Micros>(static_cast<Micros>(std::llround(eased * static_cast<double>(_duration))), 0,
                               _duration);
    }
    return u;
}

bool Sequence::MoveTo(Cursor from, Cursor to, bool inclusive, bool callbacks)
{
    if (to.loop == from.loop)
    {
        return MoveLocal(Local(from.loop, from.pos), Local(to.loop, to.pos), inclusive, callbacks);
    }
    if (to.loop < from.loop)
    {
        // Only a rewind goes back a cycle: straight back to the target.
        return MoveLocal(Local(from.loop, from.pos), Local(to.loop, to.pos), false, callbacks);
    }
    bool fromStart = inclusive;
    // On a 4 s linear timeline, a move from cycle 0 at 3 s to cycle 2 at 1 s runs 3 to 4, 0 to 4
    // and 0 to 1 when restarting, or 3 to 4, 4 to 0 and 0 to 1 with Yoyo.
    for (int64_t loop = from.loop; loop < to.loop; ++loop)
    {
        const Micros startPos = loop == from.loop ? from.pos : 0;
        if (!MoveLocal(Local(loop, startPos), Local(loop, _duration), fromStart, callbacks))
        {
            return false;
        }
        if (_killed)
        {
            return true;
        }
        if (LoopType() == ELoopType::Yoyo)
        {
            // The turn: what stands at the end was run on arrival and is not run twice.
            fromStart = false;
        }
        else
        {
            if (!Rewind())
            {
                return false;
            }
            fromStart = true;
        }
    }
    return MoveLocal(Local(to.loop, 0), Local(to.loop, to.pos), fromStart, callbacks);
}

bool Sequence::Rewind()
{
    // Reversed so that, where children drive the same value, the earliest one writes last and its
    // start remains.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    {
        if (it->tween)
        {
            if (!it->tween->GoTo(0, false))
            {
                return false;
            }
            // A zero-length child is at its end even at time 0, so GoTo keeps this flag; without
            // the reset it would not complete again in the next cycle.
            it->tween->_completeFired = false;
        }
    }
    return true;
}

bool Sequence::MoveLocal(Micros u0, Micros u1, bool inclusive, bool callbacks)
{
    if (u0 == u1 && !inclusive)
    {
        return true;
    }
    const Micros lo = std::min(u0, u1);
    const Micros hi = std::max(u0, u1);
    std::vector<Micros> stops;
    for (const auto& item : _items)
    {
        for (const Micros t : {item.start, item.start + item.span})
        {
            // Items at 0 to 2 s and 1 to 3 s cut a move from 0.5 to 2.5 s into 0.5 to 1, 1 to 2
            // and 2 to 2.5.
            if (t > lo && t < hi)
            {
                stops.push_back(t);
            }
        }
    }
    if (u1 >= u0)
    {
        std::sort(stops.begin(), stops.end());
    }
    else
    {
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

    Micros a = u0;
    for (const Micros stop : stops)
    {
        if (!Step(a, stop, inclusive, callbacks))
        {
            return false;
        }
        if (_killed)
        {
            return true;
        }
        a = stop;
        // Step has already run the callbacks standing at the stop.
        inclusive = false;
    }
    return Step(a, u1, inclusive, callbacks);
}

bool Sequence::Step(Micros a, Micros b, bool inclusive, bool callbacks)
{
    // A callback may release the whole sequence (the list empties); walk by index and touch an
    // item only before its callback or child runs.
    if (b >= a)
    {
        for (size_t i = 0; i < _items.size(); ++i)
        {
            Item& item = _items[i];
            if (!item.tween)
            {
                // Forward covers a < start <= b and backward b <= start < a, so a callback at a
                // stop or a turning point runs once.
                if (item.start <= b && (item.start > a || (inclusive && item.start == a)) && callbacks)
                {
                    Invoke(item.callback, "Sequence callback");
                }
            }
            else
            {
                const Micros end = item.start + item.span;
                if (b < item.start || a > end)
                {
                    continue;
                }
                // This copy keeps the child alive if its own callback leads to Release clearing
                // _items.
                const TweenPtr child = item.tween;
                if (!child->GoTo(std::min(b - item.start, item.span), callbacks))
                {
                    return false;
                }
            }
            if (_killed)
            {
                return true;
            }
        }
        return true;
    }
    // Backwards the last item goes first, so an earlier child has the final word on a shared
    // value.
    for (size_t n = _items.size(); n > 0; --n)
    {
        if (n > _items.size())
        {
            break;
        }
        Item& item = _items[n - 1];
        if (!item.tween)
        {
            if (item.start >= b && item.start < a && callbacks)
            {
                Invoke(item.callback, "Sequence callback");
            }
        }
        else
        {
            const Micros end = item.start + item.span;
            if (a < item.start || b > end)
            {
                continue;
            }
            const TweenPtr child = item.tween;
            if (!child->GoTo(std::clamp<Micros>(b - item.start, 0, item.span), callbacks))
            {
                return false;
            }
        }
        if (_killed)
        {
            return true;
        }
    }
    return true;
}
} // namespace Engine
