#pragma once

#include "Engine/Tween/Tween.h"

#include <vector>

namespace Engine
{
class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A timeline of tweens and callbacks that plays as one tween. Tweens put into a sequence
// belong to it from then on: they are no longer advanced, paused or killed on their own.
// A sequence is built before it first plays; later additions are refused with a warning.
// Its default ease is linear; another ease warps the time of the whole timeline.
class Sequence final : public Tween
{
public:
    Sequence();

    // At the end of the timeline.
    SequencePtr Append(const TweenPtr& tween);
    // At the start; everything already in moves later by the tween's length.
    SequencePtr Prepend(const TweenPtr& tween);
    // At the same time as the tween appended, prepended or inserted last.
    SequencePtr Join(const TweenPtr& tween);
    // At a given time from the start of the timeline.
    SequencePtr Insert(float atSeconds, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback callback);
    SequencePtr InsertCallback(float atSeconds, TweenCallback callback);

protected:
    bool Startup() override;
    bool MoveTo(Cursor from, Cursor to, bool inclusive, bool callbacks) override;
    void Release() override;

private:
    struct Item
    {
        Micros start = 0;
        Micros span = 0;
        int64_t order = 0;
        TweenPtr tween;
        TweenCallback callback;
    };

    SequencePtr Self();
    bool Locked(const char* what) const;
    bool Adopt(const TweenPtr& tween, const char* what);
    void Place(Item item);
    void Shift(Micros by);
    Micros Local(int64_t loop, Micros pos) const;
    // Moves the timeline from local time u0 to u1, stopping at every start and end on the way
    // so that what happens in one frame still happens in timeline order.
    bool MoveLocal(Micros u0, Micros u1, bool inclusive, bool callbacks);
    bool Step(Micros a, Micros b, bool inclusive, bool callbacks);
    // Back to the start of a cycle for a restarting loop: children in reverse, no callbacks.
    bool Rewind();

    std::vector<Item> _items; // ordered by start, then order of placing
    Micros _lastInsert = 0;
    int64_t _nextOrder = 0;
    int64_t _prependOrder = 0;
};
} // namespace Engine
