/*
 * Refills or empties the one cell vector, so pointers to its cells must not be kept across Build
 * or Clear.
 */
#include "TileGamePlay/BoardGrid.h"

namespace TileGamePlay
{
void BoardGrid::Build(int32_t borderWidth, int32_t borderHeight)
{
    _blocks.clear();
    if (borderWidth <= 0 || borderHeight <= 0)
    {
        _width = 0;
        _height = 0;
        return;
    }
    _width = borderWidth;
    _height = borderHeight;
    _blocks.reserve(static_cast<size_t>(borderWidth) * borderHeight);
    // With a width of 5, index 7 becomes column 2 of row 1.
    for (int32_t index = 0; index < borderWidth * borderHeight; ++index)
        _blocks.emplace_back(index, Vector2Int{index % borderWidth, index / borderWidth});
}

void BoardGrid::Clear()
{
    _blocks.clear();
    _width = 0;
    _height = 0;
}
} // namespace TileGamePlay
