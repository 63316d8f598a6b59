#pragma once

#include <memory>

// Where a screen-facing event seam keeps the answers in use: the closed base until an event
// puts itself in. T is the seam itself.
template <class T> class InstalledEvent
{
public:
    static T& Current() { return *Get().current; }
    // Owned here; null puts the closed answers back.
    static void Install(std::unique_ptr<T> event)
    {
        Slot& slot = Get();
        slot.owned = std::move(event);
        slot.current = slot.owned ? slot.owned.get() : &Closed();
    }
    // An event that outlives every caller (a module singleton).
    static void Use(T& event)
    {
        Slot& slot = Get();
        slot.current = &event;
        slot.owned.reset();
    }

private:
    struct Slot
    {
        std::unique_ptr<T> owned;
        T* current = &Closed();
    };
    static T& Closed()
    {
        static T closed;
        return closed;
    }
    static Slot& Get()
    {
        static Slot slot;
        return slot;
    }
};
