// Hints, the change of picture style and the developer auto-play.
#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Define/GameDefine.h"

namespace TileGamePlay
{
namespace
{
// An id kept by this test stays as it is in CheckAdjustTileID, even when it lies beyond the
// picture count of the new style.
bool KeepsItsId(int32_t id)
{
    // Rockets and gift boxes show their own pictures in every style.
    return id == RocketTileInstance::RocketTileID || GameDefine::IsDiaHuntItemID(id);
}
} // namespace

// Returns true once a hint is on screen and false when no live pair connects. The first tile must
// sit in a cell of state Tile, so a rocket target or a tile being removed never starts a hint.
bool BoardView::FindPairMatchTile()
{
    // The quick test picks the pair; the search in Tip mode then records its path. Both give
    // the same answer, so the pair is the first one the search alone would find.
    _connectMap.Build(_grid);
    for (auto& entry : _tileDict)
    {
        const auto& list = entry.Tiles;
        for (size_t i = 0; i < list.size(); ++i)
        {
            const BlockInstance* first = list[i]->AttachBlock;
            if (!first || first->State != BlockState::Tile)
                continue;
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                const BlockInstance* second = list[j]->AttachBlock;
                if (!second || !_connectMap.IsConnected(first->Coordinate, second->Coordinate))
                    continue;
                // The helper's search is static and works on whatever grid it was last given, so
                // it must be pointed at this board before IsTileMatch runs.
                TileMatchHelper::SetSearchGrid(&_grid);
                if (TileMatchHelper::IsTileMatch(first, second, EMatchType::Tip))
                {
                    TileMatchHelper::ShowTipTile(first, second);
                    return true;
                }
            }
        }
    }
    return false;
}

// Moves picture ids that the new style cannot show onto ids no tile uses. With 10 pictures and
// groups 3, 8 and 12 on the board, 3 and 8 stay, while 12 gets a random one of 0, 1, 2, 4, 5, 6, 7
// and 9.
void BoardView::CheckAdjustTileID(int32_t tileStyleSpriteCount)
{
    std::vector<int32_t> freeIds;
    for (int32_t id = 0; id < tileStyleSpriteCount; ++id)
    {
        if (!_tileDict.Contains(id))
            freeIds.push_back(id);
    }
    // Collected before anything is renamed, because Rename alters the table this loop walks
    // through.
    std::vector<int32_t> remap;
    for (const auto& entry : _tileDict)
    {
        if (entry.Id >= tileStyleSpriteCount && !KeepsItsId(entry.Id))
            remap.push_back(entry.Id);
    }
    for (int32_t oldId : remap)
    {
        if (freeIds.empty())
        {
            Vorn::LogExtension::LogError(*this,
                                         "CheckAdjustTileID no free picture id for {0} in a style of {1}",
                                         oldId, tileStyleSpriteCount);
            return;
        }
        const auto index = static_cast<size_t>(_random.Next(0, static_cast<int32_t>(freeIds.size())));
        const int32_t newId = freeIds[index];
        // Each free id is used up once, so two groups can never merge under one picture.
        freeIds.erase(freeIds.begin() + static_cast<std::ptrdiff_t>(index));
        // Tiles and table key must change together: the removal code looks a group up by the
        // TileID of its tiles.
        if (TileTable::TileList* list = _tileDict.Find(oldId))
        {
            for (TileInstance* tile : *list)
                tile->TileID = newId;
        }
        _tileDict.Rename(oldId, newId);
    }
}

// Finds a pair that could be played right now, without showing a hint. Unlike FindPairMatchTile it
// asks both tiles whether they can be clicked, and hands the tiles to the caller.
std::optional<std::pair<TileInstance*, TileInstance*>> BoardView::FindCanMatchTile()
{
    _connectMap.Build(_grid);
    for (auto& entry : _tileDict)
    {
        const auto& list = entry.Tiles;
        for (size_t i = 0; i < list.size(); ++i)
        {
            TileInstance* first = list[i];
            if (!first->IsCanClick() || !first->AttachBlock)
                continue;
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                TileInstance* second = list[j];
                if (second->IsCanClick() && second->AttachBlock &&
                    _connectMap.IsConnected(first->AttachBlock->Coordinate, second->AttachBlock->Coordinate))
                    return std::make_pair(first, second);
            }
        }
    }
    return std::nullopt;
}

void BoardView::StartAutoFind()
{
    // A second start would leave two chains of scheduled steps running side by side.
    if (_isAutoFind)
        return;
    _isAutoFind = true;
    RunAutoFind();
}

void BoardView::RunAutoFind()
{
    if (IsGameOver())
    {
        _isAutoFind = false;
        return;
    }
    if (auto pair = FindCanMatchTile())
    {
        TileMatchHelper::Select(pair->first);
        TileMatchHelper::Select(pair->second);
    }
    // Scheduled even when no pair was found, so auto-play carries on after a reshuffle. The chain
    // ends at game over, or when Init clears the scheduler.
    _scheduler.Schedule(AutoFindStep, [this] { RunAutoFind(); });
}
} // namespace TileGamePlay
