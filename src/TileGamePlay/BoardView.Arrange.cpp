// Counting connectable pairs, the opening arrangement and the shuffle.
#include "TileGamePlay/BoardView.h"

#include "TileGamePlay/CrashReport.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Event/EventMgr.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

namespace TileGamePlay
{
namespace
{
// rate x tiles x 0.5 truncated toward zero, kept in a range where the bounds cannot overflow.
int32_t PairBound(double rate, int32_t tileNum)
{
    const double value = std::trunc(rate * tileNum * 0.5);
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(value, -1.0e9, 1.0e9));
}

int32_t ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

std::vector<TileInstance*> NotIn(const TileMarkList& list, const TileMarkList& excluded)
{
    std::vector<TileInstance*> result;
    result.reserve(list.Items().size());
    for (TileInstance* tile : list.Items())
    {
        if (!excluded.Contains(tile))
            result.push_back(tile);
    }
    return result;
}

// The three working lists of one arrangement or shuffle run.
struct WorkLists
{
    WorkLists(size_t slots, int32_t fixedRoom)
    {
        Match.Reset(slots);
        Alone.Reset(slots);
        Fixed.Reset(slots, fixedRoom);
    }
    TileMarkList Match;
    TileMarkList Alone;
    TileMarkList Fixed;
};

} // namespace

void BoardView::PreparePairScan()
{
    if (_pairScan == EPairScan::Literal)
    {
        TileMatchHelper::SetSearchGrid(&_grid);
        return;
    }
    // Only a cell turning passable or blocked changes what connects; a shuffle swaps tiles
    // between blocked cells, so the map and its partners stay valid through a whole run.
    if (!_connectMap.HasSameCells(_grid))
    {
        _connectMap.Build(_grid);
        _partnersValid = false;
    }
}

bool BoardView::IsPairConnected(const TileInstance* a, const TileInstance* b)
{
    if (_pairScan == EPairScan::Literal)
        return TileMatchHelper::IsTileMatch(a->AttachBlock, b->AttachBlock, EMatchType::Check);
    if (!a->AttachBlock || !b->AttachBlock)
        return false;
    return _connectMap.IsConnected(a->AttachBlock->Coordinate, b->AttachBlock->Coordinate);
}

bool BoardView::RankTilesByCell()
{
    if (_pairScan == EPairScan::Literal)
        return false;
    if (!_partnersValid)
    {
        _partners.Build(_connectMap);
        _partnersValid = true;
    }
    _cellRanks.assign(static_cast<size_t>(_grid.Count()), CellRank{});
    int32_t list = 0;
    for (const auto& entry : _tileDict)
    {
        for (size_t i = 0; i < entry.Tiles.size(); ++i)
        {
            const BlockInstance* block = entry.Tiles[i]->AttachBlock;
            if (!block)
                continue;
            CellRank& rank = _cellRanks[static_cast<size_t>(block->Index)];
            // Two tiles on one cell: only the pair-by-pair walk counts that as the rules do.
            if (rank.List >= 0)
                return false;
            rank = {list, static_cast<int32_t>(i)};
        }
        ++list;
    }
    return true;
}

void BoardView::CollectConnectedPairs(std::vector<TilePair>& pairs)
{
    pairs.clear();
    if (RankTilesByCell())
    {
        // Each tile's partners that hold a later tile of its list; a tile has few partners. Every
        // partner is written and only a match is kept: which ones match is a coin toss, and a
        // branch on it would be mispredicted half the time.
        if (_pairScratch.size() < _partners.EntryCount())
            _pairScratch.resize(_partners.EntryCount());
        TilePair* out = _pairScratch.data();
        size_t count = 0;
        int32_t list = 0;
        for (const auto& entry : _tileDict)
        {
            const auto& tiles = entry.Tiles;
            for (size_t i = 0; i < tiles.size(); ++i)
            {
                if (!tiles[i]->AttachBlock)
                    continue;
                const size_t first = count;
                const auto position = static_cast<int32_t>(i);
                for (int32_t cell : _partners.Partners(tiles[i]->AttachBlock->Index))
                {
                    const CellRank& rank = _cellRanks[static_cast<size_t>(cell)];
                    out[count] = {list, position, rank.Position};
                    count += static_cast<size_t>((rank.List == list) & (rank.Position > position));
                }
                // A handful at most: insertion sort, by the later tile's position.
                for (size_t k = first + 1; k < count; ++k)
                    for (size_t j = k; j > first && out[j].Second < out[j - 1].Second; --j)
                        std::swap(out[j], out[j - 1]);
            }
            ++list;
        }
        pairs.assign(out, out + count);
        return;
    }
    int32_t list = 0;
    for (const auto& entry : _tileDict)
    {
        const auto& tiles = entry.Tiles;
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            for (size_t j = i + 1; j < tiles.size(); ++j)
            {
                if (IsPairConnected(tiles[i], tiles[j]))
                    pairs.push_back({list, static_cast<int32_t>(i), static_cast<int32_t>(j)});
            }
        }
        ++list;
    }
}

int32_t BoardView::GetBoardTileMatchNum(TileMarkList& matchTiles, TileMarkList& aloneTiles,
                                        TileMarkList& fixMatchTiles)
{
    // The lists are not cleared: within one run a tile once found connectable (or alone) stays so.
    PreparePairScan();
    CollectConnectedPairs(_connectedPairs);
    size_t next = 0;
    int32_t listIndex = 0;
    for (auto& entry : _tileDict)
    {
        const auto& list = entry.Tiles;
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i)
        {
            TileInstance* tile = list[i];
            if (i + 1 == count)
            {
                if (!matchTiles.Contains(tile) && !aloneTiles.Contains(tile))
                    aloneTiles.Add(tile);
                continue;
            }
            // The pairs come in walk order: this tile's later partners, in list order.
            for (; next < _connectedPairs.size() && _connectedPairs[next].List == listIndex &&
                   _connectedPairs[next].First == static_cast<int32_t>(i);
                 ++next)
            {
                TileInstance* other = list[static_cast<size_t>(_connectedPairs[next].Second)];
                matchTiles.Add(tile);
                matchTiles.Add(other);
                // A picture's only pair, already connectable, is kept where it is.
                if (count == 2 && fixMatchTiles.Count() < fixMatchTiles.Room())
                {
                    fixMatchTiles.Add(tile);
                    fixMatchTiles.Add(other);
                }
            }
            if (!matchTiles.Contains(tile))
                aloneTiles.Add(tile);
        }
        ++listIndex;
    }
    return static_cast<int32_t>(_connectedPairs.size());
}

void BoardView::SwapTileViewBindBlock(TileInstance* tile1, TileInstance* tile2)
{
    BlockInstance* block1 = tile1->AttachBlock;
    BlockInstance* block2 = tile2->AttachBlock;
    if (!block1 || !block2)
        return;
    tile1->Attach(block2);
    tile2->Attach(block1);
}

void BoardView::ReshuffleTileList(std::vector<TileInstance*>& list)
{
    std::erase_if(list, [](const TileInstance* tile) { return !tile->IsCanShuffle(); });
    if (list.size() < 2)
        return;
    // Each pick is the tile at a random position among those still in the list, in list order;
    // the picks are found in a tree of counts instead of closing every gap they leave.
    _picker.Reset(list.size());
    const size_t swaps = list.size() / 2;
    for (size_t i = 0; i < swaps; ++i)
    {
        TileInstance* first = list[_picker.Take(static_cast<size_t>(_random.Next(0, _picker.Left())))];
        TileInstance* second = list[_picker.Take(static_cast<size_t>(_random.Next(0, _picker.Left())))];
        SwapTileViewBindBlock(first, second);
    }
    std::vector<TileInstance*> rest;
    _picker.ForEachLeft([&](size_t index) { rest.push_back(list[index]); });
    list.swap(rest);
}

void BoardView::InitGenerateBoard(int32_t tileNum)
{
    int32_t minMatch = PairBound(_boardData.InitConnectRate, tileNum);
    if (minMatch <= 0)
        minMatch = 1;
    Vorn::LogExtension::LogWarning(*this, "Board MinMatchNum:{0}", minMatch);
    const auto start = std::chrono::steady_clock::now();
    try
    {
        WorkLists lists(_tileStore.size(), 2 * minMatch);
        TileMarkList& matchTiles = lists.Match;
        TileMarkList& aloneTiles = lists.Alone;
        TileMarkList& fixMatchTiles = lists.Fixed;
        int32_t matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
        Vorn::LogExtension::LogWarning(*this, "Init Board InitMatch:{0}", matchNum);
        // The allowed number of connectable pairs grows by one each pass, so this ends; a board
        // still above it after the most passes allowed plays as it stands.
        int32_t passes = 0;
        while (matchNum > minMatch + 1 + passes)
        {
            if (passes >= MaxArrangePasses)
            {
                Vorn::LogExtension::LogWarning(*this, "Init Board stops after {0} passes with MatchNum:{1}",
                                               passes, matchNum);
                break;
            }
            std::vector<TileInstance*> loose = NotIn(matchTiles, fixMatchTiles);
            ReshuffleTileList(loose);
            matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
            Vorn::LogExtension::LogWarning(*this, "Init Board Reorganization MatchNum:{0}", matchNum);
            Vorn::LogExtension::LogWarning(*this, "Add MatchCoefficient :{0}", passes + 2);
            ++passes;
        }
        EnsureSomeMatch(matchTiles, aloneTiles, fixMatchTiles, matchNum);
        LevelStatistics::BoardArrangeTimes = passes;
    }
    catch (const std::exception&)
    {
        const std::string line = Vorn::SafeFormat("generate level layout exception, try times:{0}",
                                                  LevelStatistics::BoardArrangeTimes);
        CrashReport::Log(line);
        CrashReport::NonFatal(line);
    }
    LevelStatistics::BoardArrangeDuration = ElapsedMs(start);
}

void BoardView::EnsureSomeMatch(TileMarkList& matchTiles, TileMarkList& aloneTiles,
                                TileMarkList& fixMatchTiles, int32_t& matchNum)
{
    int32_t tries = 0;
    while (matchNum == 0)
    {
        if (tries >= MaxZeroMatchPasses)
        {
            Vorn::LogExtension::LogWarning(*this, "Board has no connectable pair after {0} reshuffles",
                                           tries);
            return;
        }
        std::vector<TileInstance*> all = matchTiles.Items();
        all.insert(all.end(), aloneTiles.Items().begin(), aloneTiles.Items().end());
        ReshuffleTileList(all);
        matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
        ++tries;
    }
}

bool BoardView::HasCanMatchTiles()
{
    PreparePairScan();
    for (auto& entry : _tileDict)
    {
        const auto& list = entry.Tiles;
        for (size_t i = 0; i < list.size(); ++i)
        {
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                if (IsPairConnected(list[i], list[j]))
                    return true;
            }
        }
    }
    return false;
}

void BoardView::Reshuffle()
{
    std::vector<TileInstance*> tiles;
    tiles.reserve(static_cast<size_t>(GetTotalTileNum()));
    for (auto& entry : _tileDict)
        tiles.insert(tiles.end(), entry.Tiles.begin(), entry.Tiles.end());
    const int32_t total = static_cast<int32_t>(tiles.size());
    Vorn::LogExtension::Log(*this, "Reshuffle TileTotalNum : {0}", total);
    if (total == 4)
    {
        // Four tiles: swapping a random tile with its neighbour of another picture is enough.
        TileInstance* first = tiles[static_cast<size_t>(_random.Next(0, 4))];
        TileInstance* second = nullptr;
        for (TileInstance* tile : tiles)
        {
            if (tile->TileID != first->TileID)
            {
                second = tile;
                break;
            }
        }
        bool swapped = false;
        // A tile that may not be shuffled (a rocket target) keeps its cell and its protection.
        if (second && first->AttachBlock && second->AttachBlock && first->IsCanShuffle() &&
            second->IsCanShuffle())
        {
            const int32_t dx = first->AttachBlock->Coordinate.x - second->AttachBlock->Coordinate.x;
            const int32_t dy = first->AttachBlock->Coordinate.y - second->AttachBlock->Coordinate.y;
            if (dx * dx + dy * dy == 1)
            {
                SwapTileViewBindBlock(first, second);
                swapped = true;
            }
        }
        if (!swapped)
        {
            ReshuffleTileList(tiles);
            ShuffleBoard(4);
        }
    }
    else
    {
        ReshuffleTileList(tiles);
        ShuffleBoard(total);
    }
    VornFramework::EventMgr::Instance().Raise(EventShuffle{});
}

void BoardView::ShuffleBoard(int32_t tileNum)
{
    int32_t low = PairBound(_boardData.InitConnectRate, tileNum);
    if (low <= 0)
        low = 1;
    const int32_t high = PairBound(_boardData.ShuffleConnectRate, tileNum) + 1;
    Vorn::LogExtension::LogWarning(*this, "Board MinMatchNum:{0} MaxMatchNum:{1}", low, high);
    const auto start = std::chrono::steady_clock::now();
    ShuffleReorganizationBoard(low, high);
    Vorn::LogExtension::Log(*this, "ShuffleBoard Cost Time : {0} ms", ElapsedMs(start));
}

void BoardView::ShuffleReorganizationBoard(int32_t minMatchNum, int32_t maxMatchNum)
{
    WorkLists lists(_tileStore.size(), 2 * minMatchNum);
    TileMarkList& matchTiles = lists.Match;
    TileMarkList& aloneTiles = lists.Alone;
    TileMarkList& fixMatchTiles = lists.Fixed;
    int32_t matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
    Vorn::LogExtension::LogWarning(*this, "Shuffle Board InitMatch:{0}", matchNum);
    if (minMatchNum <= matchNum && matchNum <= maxMatchNum)
        return;

    // The upper bound widens by one per too-many pass; a lower bound that no arrangement reaches
    // would keep the search going for ever, so the number of counts is capped.
    int32_t passes = 0;
    int32_t counts = 1;
    const auto inWindow = [&] { return minMatchNum <= matchNum && matchNum <= maxMatchNum + passes; };
    while (counts < MaxShuffleCounts)
    {
        while (matchNum <= maxMatchNum + passes && counts < MaxShuffleCounts)
        {
            std::vector<TileInstance*> alone = aloneTiles.Take();
            ReshuffleTileList(alone);
            aloneTiles.Restore(alone);
            matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
            ++counts;
            Vorn::LogExtension::LogWarning(*this, "Shuffle Board Reorganization MatchNum:{0}", matchNum);
            if (inWindow())
                return;
        }
        if (counts >= MaxShuffleCounts)
            break;
        std::vector<TileInstance*> loose = NotIn(matchTiles, fixMatchTiles);
        ReshuffleTileList(loose);
        matchNum = GetBoardTileMatchNum(matchTiles, aloneTiles, fixMatchTiles);
        ++counts;
        Vorn::LogExtension::LogWarning(*this, "Shuffle Board Reorganization MatchNum:{0}", matchNum);
        ++passes;
        if (inWindow())
            return;
    }
    Vorn::LogExtension::LogWarning(*this,
                                   "Shuffle Board stops after {0} counts with MatchNum:{1}, window {2}..{3}",
                                   counts, matchNum, minMatchNum, maxMatchNum + passes);
    // Out of the window is playable; stuck is not, so at least one pair is sought.
    EnsureSomeMatch(matchTiles, aloneTiles, fixMatchTiles, matchNum);
}
} // namespace TileGamePlay
