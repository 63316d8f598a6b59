#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TileGamePlay
{
class TileInstance;

// A working list of the arrangement and the shuffle: tiles in the order they were added, each at
// most once, with a constant-time membership test by the tile's board slot.
class TileMarkList
{
public:
    // Empties the list for tiles of slots 0 .. slotCount - 1; room is the fixed list's limit.
    void Reset(size_t slotCount, int32_t room = 0);

    bool Contains(const TileInstance* tile) const;
    // Appends the tile unless it is already in the list.
    void Add(TileInstance* tile);

    const std::vector<TileInstance*>& Items() const { return _items; }
    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    int32_t Room() const { return _room; }

    // Hands the tiles over to be reshuffled (the list is consumed) ...
    std::vector<TileInstance*> Take();
    // ... and takes back what the reshuffle left.
    void Restore(const std::vector<TileInstance*>& rest);

private:
    std::vector<TileInstance*> _items;
    std::vector<uint8_t> _marks;
    int32_t _room = 0;
};
} // namespace TileGamePlay
