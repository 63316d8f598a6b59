/*
 * Keeps tiles in order of adding, with one mark per board slot to keep out duplicates. The marks
 * and the item list must change together, and a tile's BoardSlot must stay the same while it is
 * listed, since Take clears marks by it.
 */
#include "TileGamePlay/TileMarkList.h"

#include "TileGamePlay/TileInstance.h"

namespace TileGamePlay
{
void TileMarkList::Reset(size_t slotCount, int32_t room)
{
    _items.clear();
    _marks.assign(slotCount, 0);
    _room = room;
}

bool TileMarkList::Contains(const TileInstance* tile) const
{
    const int32_t slot = tile->BoardSlot;
    return slot >= 0 && static_cast<size_t>(slot) < _marks.size() && _marks[static_cast<size_t>(slot)] != 0;
}

void TileMarkList::Add(TileInstance* tile)
{
    const int32_t slot = tile->BoardSlot;
    // A tile without a slot cannot be marked, so it is left out.
    if (slot < 0)
        return;
    if (static_cast<size_t>(slot) >= _marks.size())
        _marks.resize(static_cast<size_t>(slot) + 1, 0);
    if (_marks[static_cast<size_t>(slot)] != 0)
        return;
    _marks[static_cast<size_t>(slot)] = 1;
    _items.push_back(tile);
}

std::vector<TileInstance*> TileMarkList::Take()
{
    for (TileInstance* tile : _items)
        _marks[static_cast<size_t>(tile->BoardSlot)] = 0;
    std::vector<TileInstance*> taken;
    taken.swap(_items);
    return taken;
}

void TileMarkList::Restore(const std::vector<TileInstance*>& rest)
{
    for (TileInstance* tile : rest)
        Add(tile);
}
} // namespace TileGamePlay
