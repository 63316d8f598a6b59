#pragma once

#include "TileGamePlay/BlockInstance.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TileGamePlay
{
// The padded grid of cells; element i has Index i, row-major from the top row.
class BoardGrid
{
public:
    // Makes borderWidth x borderHeight empty cells (none for a non-positive size).
    void Build(int32_t borderWidth, int32_t borderHeight);
    void Clear();

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    int32_t Count() const { return static_cast<int32_t>(_blocks.size()); }

    // The cell at (x, y), or nullptr off the grid: both coordinates are checked, so a column
    // past an edge never wraps onto the neighbouring row.
    BlockInstance* GetBlock(int32_t x, int32_t y)
    {
        return IsInside(x, y) ? &_blocks[static_cast<size_t>(x + y * _width)] : nullptr;
    }
    const BlockInstance* GetBlock(int32_t x, int32_t y) const
    {
        return IsInside(x, y) ? &_blocks[static_cast<size_t>(x + y * _width)] : nullptr;
    }
    BlockInstance* GetBlock(int32_t index)
    {
        return index >= 0 && index < Count() ? &_blocks[static_cast<size_t>(index)] : nullptr;
    }

    bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    // Passable: empty or holding a tile that is being removed. Off the grid nothing passes.
    bool IsCanMatch(int32_t x, int32_t y) const
    {
        if (!IsInside(x, y))
            return false;
        const BlockState state = _blocks[static_cast<size_t>(x + y * _width)].State;
        return state == BlockState::None || state == BlockState::Match;
    }

    std::vector<BlockInstance>& Blocks() { return _blocks; }
    const std::vector<BlockInstance>& Blocks() const { return _blocks; }

private:
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<BlockInstance> _blocks;
};
} // namespace TileGamePlay
