#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace TileGamePlay
{
// The board's timers: delayed rule steps (reshuffle after a stuck removal, gravity settling,
// rocket flights, gift opening, end of the board) run when the board's clock passes their time.
// The level screen advances the clock each frame; tests and tools advance it by hand.
class DelayScheduler
{
public:
    using Handle = uint64_t;

    Handle Schedule(double seconds, std::function<void()> action);
    void Cancel(Handle handle);
    void Clear();
    // Runs, in time order, every action due up to now + deltaSeconds, including those that
    // earlier actions schedule within that span.
    void Advance(double deltaSeconds);

    double Now() const { return _now; }
    bool HasPending() const { return !_entries.empty(); }

private:
    struct Entry
    {
        double Due = 0.0;
        Handle Id = 0;
        std::function<void()> Action;
    };

    std::vector<Entry> _entries;
    double _now = 0.0;
    Handle _nextId = 1;
};
} // namespace TileGamePlay
