#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace Vorn
{
// First-in first-out queue with a size cap: a push onto a full buffer drops the oldest item and
// hands it back, so that the owner can count and report the loss. Not locked itself: its owner
// guards it together with the rest of its state under one lock.
template <class T> class VornEventBuffer
{
public:
    explicit VornEventBuffer(std::size_t capacity) : _capacity(capacity < 1 ? 1 : capacity) {}

    // Returns the item pushed out to make room, if any.
    std::optional<T> Push(T item)
    {
        std::optional<T> dropped;
        if (_items.size() >= _capacity)
        {
            dropped = std::move(_items.front());
            _items.pop_front();
        }
        _items.push_back(std::move(item));
        return dropped;
    }

    bool Pop(T& item)
    {
        if (_items.empty())
            return false;
        item = std::move(_items.front());
        _items.pop_front();
        return true;
    }

    bool Empty() const { return _items.empty(); }
    std::size_t Count() const { return _items.size(); }
    std::size_t Capacity() const { return _capacity; }
    void SetCapacity(std::size_t capacity) { _capacity = capacity < 1 ? 1 : capacity; }

private:
    std::size_t _capacity;
    std::deque<T> _items;
};
} // namespace Vorn
