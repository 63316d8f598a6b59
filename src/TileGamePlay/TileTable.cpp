/*
 * Keeps the lists in a plain vector and finds an id by linear scan, so entry order is walk order.
 * GetOrAdd, Erase and Rename can move or destroy entries, so list pointers and references taken
 * earlier must not be used after them.
 */
#include "TileGamePlay/TileTable.h"

#include <algorithm>

namespace TileGamePlay
{
TileTable::TileList* TileTable::Find(int32_t id)
{
    for (auto& entry : _entries)
    {
        if (entry.Id == id)
            return &entry.Tiles;
    }
    return nullptr;
}

const TileTable::TileList* TileTable::Find(int32_t id) const
{
    for (const auto& entry : _entries)
    {
        if (entry.Id == id)
            return &entry.Tiles;
    }
    return nullptr;
}

TileTable::TileList& TileTable::GetOrAdd(int32_t id)
{
    if (TileList* list = Find(id))
        return *list;
    _entries.push_back({id, {}});
    return _entries.back().Tiles;
}

void TileTable::Erase(int32_t id)
{
    std::erase_if(_entries, [id](const Entry& entry) { return entry.Id == id; });
}

void TileTable::Rename(int32_t oldId, int32_t newId)
{
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [oldId](const Entry& e) { return e.Id == oldId; });
    if (it == _entries.end())
        return;
    // The list is taken out before its entry is erased, and a list already under newId is dropped.
    // With ids 1, 2, 3, Rename(1, 3) leaves 2, 3, the last holding the tiles of 1.
    Entry moved{newId, std::move(it->Tiles)};
    _entries.erase(it);
    Erase(newId);
    _entries.push_back(std::move(moved));
}

int32_t TileTable::TileCount() const
{
    int32_t count = 0;
    for (const auto& entry : _entries)
        count += static_cast<int32_t>(entry.Tiles.size());
    return count;
}

bool TileTable::AllListsEmpty() const
{
    return std::all_of(_entries.begin(), _entries.end(), [](const Entry& e) { return e.Tiles.empty(); });
}
} // namespace TileGamePlay
