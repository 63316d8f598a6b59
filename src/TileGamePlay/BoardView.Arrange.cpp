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

TileInstance* TakeAt(std::vector<TileInstance*>& list, Vorn::Random& random)
{
    const auto index = static_cast<size_t>(random.Next(0, static_cast<int32_t>(list.size())));
    TileInstance* tile = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return tile;
}
} // namespace

void BoardView::PreparePairScan()
{
    if (_pairScan == EPairScan::Fast)
        _connectMap.Build(_grid);
    else
        TileMatchHelper::SetSearchGrid(&_grid);
}

bool BoardView::IsPairConnected(const TileInstance* a, const TileInstance* b)
{
    if (_pairScan == EPairScan::Literal)
        return TileMatchHelper::IsTileMatch(a->AttachBlock, b->AttachBlock, EMatchType::Check);
    if (!a->AttachBlock || !b->AttachBlock)
        return false;
    return _connectMap.IsConnected(a->AttachBlock->Coordinate, b->AttachBlock->Coordinate);
}

int32_t BoardView::GetBoardTileMatchNum(TileMarkList& matchTiles, TileMarkList& aloneTiles,
                                        TileMarkList& fixMatchTiles)
{
    // The lists are not cleared: within one run a tile once found connectable (or alone) stays so.
    PreparePairScan();
    int32_t matchNum = 0;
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
            for (size_t j = i + 1; j < count; ++j)
            {
                TileInstance* other = list[j];
                if (!IsPairConnected(tile, other))
                    continue;
                matchTiles.Add(tile);
                matchTiles.Add(other);
                // A picture's only pair, already connectable, is kept where it is.
                if (count == 2 && fixMatchTiles.Count() < fixMatchTiles.Room())
                {
                    fixMatchTiles.Add(tile);
                    fixMatchTiles.Add(other);
                }
                ++matchNum;
            }
            if (!matchTiles.Contains(tile))
                aloneTiles.Add(tile);
        }
    }
    return matchNum;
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
    const size_t swaps = list.size() / 2;
    for (size_t i = 0; i < swaps; ++i)
    {
        TileInstance* first = TakeAt(list, _random);
        TileInstance* second = TakeAt(list, _random);
        SwapTileViewBindBlock(first, second);
    }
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
        // The allowed number of connectable pairs grows by one each pass, so this ends.
        int32_t passes = 0;
        while (matchNum > minMatch + 1 + passes)
        {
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
