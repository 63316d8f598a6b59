#pragma once

#include "Engine/UI/UIEvent.h"

#include <memory>
#include <string>

namespace Engine
{
// One animation playing on one track of a SkeletonAnimation. It reports Complete each time the
// animation reaches its end (every cycle when it loops) and End once when another animation
// replaces it or its track is cleared.
class TrackEntry
{
public:
    TrackEntry(int trackIndex, std::string animationName, float duration, bool loop, bool empty = false)
        : _trackIndex(trackIndex), _animationName(std::move(animationName)), _duration(duration), _loop(loop),
          _empty(empty)
    {
    }

    int TrackIndex() const { return _trackIndex; }
    const std::string& AnimationName() const { return _animationName; }
    // Seconds of one cycle.
    float Duration() const { return _duration; }
    bool Loop() const { return _loop; }
    // The placeholder that leaves a track at rest (it never completes).
    bool IsEmpty() const { return _empty; }
    float TrackTime() const { return _trackTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // A non-looping animation that has reached its end (it holds its last pose).
    bool IsComplete() const { return _completed; }
    // Replaced or cleared.
    bool HasEnded() const { return _ended; }

    UIEvent<TrackEntry&>& Complete() { return _complete; }
    UIEvent<TrackEntry&>& End() { return _end; }

private:
    friend class SkeletonAnimation;

    int _trackIndex;
    std::string _animationName;
    float _duration;
    bool _loop;
    bool _empty;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    bool _completed = false;
    bool _ended = false;
    UIEvent<TrackEntry&> _complete;
    UIEvent<TrackEntry&> _end;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;
} // namespace Engine
