/*
 * Keeps delayed actions in an unsorted list and runs them on a clock that moves only in Advance.
 */
#include "TileGamePlay/DelayScheduler.h"

#include <algorithm>

namespace TileGamePlay
{
DelayScheduler::Handle DelayScheduler::Schedule(double seconds, std::function<void()> action)
{
    const Handle id = _nextId++;
    // A negative delay counts as zero, and even then the action waits for the next Advance.
    _entries.push_back({_now + std::max(0.0, seconds), id, std::move(action)});
    return id;
}

void DelayScheduler::Cancel(Handle handle)
{
    std::erase_if(_entries, [handle](const Entry& entry) { return entry.Id == handle; });
}

void DelayScheduler::Clear()
{
    _entries.clear();
}

void DelayScheduler::Advance(double deltaSeconds)
{
    const double target = _now + std::max(0.0, deltaSeconds);
    while (true)
    {
        // The search starts over for each action, since the last one may have changed the list.
        // Equal due times run in scheduling order, by Id.
        auto next = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
        {
            if (it->Due <= target && (next == _entries.end() || it->Due < next->Due ||
                                      (it->Due == next->Due && it->Id < next->Id)))
                next = it;
        }
        if (next == _entries.end())
            break;
        // The clock stands at the due time while the action runs, so chained delays add up
        // exactly. In Advance(1.0) from 0, an action due at 0.5 that schedules another 0.25 later
        // sees it run at 0.75.
        _now = std::max(_now, next->Due);
        // Taken out before it runs: the action may schedule, cancel or clear.
        std::function<void()> action = std::move(next->Action);
        _entries.erase(next);
        if (action)
            action();
    }
    _now = target;
}
} // namespace TileGamePlay
