#pragma once

#include <cstdint>
#include <memory>

namespace TileGamePlay
{
class BlockInstance;
class TileInstance;

// Makes the tiles of one picture id for the dealing.
class TileGenerator
{
public:
    TileGenerator() = default;
    TileGenerator(int32_t tileID, int32_t tileNum) : TileID(tileID), TileNum(tileNum) {}
    virtual ~TileGenerator() = default;

    int32_t TileID = 0;
    int32_t TileNum = 0; // tiles still to make

    // A new tile of this generator's kind and id, attached to block; one tile fewer to make.
    virtual std::unique_ptr<TileInstance> GenerateTile(BlockInstance* block);

protected:
    std::unique_ptr<TileInstance> Finish(std::unique_ptr<TileInstance> tile, BlockInstance* block);
};
} // namespace TileGamePlay
