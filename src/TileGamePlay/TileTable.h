#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TileGamePlay
{
class TileInstance;

// The board's tiles grouped by picture id. Lists are walked in the order their ids were first
// entered, and tiles within a list in the order they were added: every first-pair rule of the
// board (hint, rocket targets, auto-play, stuck test) depends on that order.
class TileTable
{
public:
    using TileList = std::vector<TileInstance*>;
    struct Entry
    {
        int32_t Id = 0;
        TileList Tiles;
    };

    TileList* Find(int32_t id);
    const TileList* Find(int32_t id) const;
    bool Contains(int32_t id) const { return Find(id) != nullptr; }
    // The list of id, entered at the end of the order when new.
    TileList& GetOrAdd(int32_t id);
    void Erase(int32_t id);
    // Moves the list of oldId to the end of the order under newId.
    void Rename(int32_t oldId, int32_t newId);
    void Clear() { _entries.clear(); }

    bool Empty() const { return _entries.empty(); }
    size_t Size() const { return _entries.size(); }
    // Total number of tiles in all lists.
    int32_t TileCount() const;
    bool AllListsEmpty() const;

    std::vector<Entry>::iterator begin() { return _entries.begin(); }
    std::vector<Entry>::iterator end() { return _entries.end(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
} // namespace TileGamePlay
