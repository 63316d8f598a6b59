#pragma once

#include "TileGamePlay/BlockState.h"
#include "TileGamePlay/Vector2Int.h"

#include <cstdint>

namespace TileGamePlay
{
class TileInstance;

// One cell of the padded grid; it holds at most one tile.
class BlockInstance
{
public:
    BlockInstance(int32_t index, Vector2Int coordinate) : Index(index), Coordinate(coordinate) {}

    int32_t Index = 0;
    Vector2Int Coordinate;
    BlockState State = BlockState::None;
    TileInstance* BindTile = nullptr;

    void Bind(TileInstance* tile)
    {
        BindTile = tile;
        State = BlockState::Tile;
    }
    void UnBind()
    {
        BindTile = nullptr;
        State = BlockState::None;
    }
};
} // namespace TileGamePlay
