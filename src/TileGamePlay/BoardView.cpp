/*
 * Builds a board from a level record and looks after its tiles until the board is closed or dealt
 * again. Init resets the old state, checks the record, prepares generators, fills the marked cells
 * and then has the views made once the picture style is loaded. _tileStore owns the tiles, while
 * _tileDict groups plain pointers to them by picture id, so the table is emptied before the store.
 * Delayed steps run through _scheduler, which moves on only when Update is called.
 */
#include "TileGamePlay/BoardView.h"

#include "TileGamePlay/CrashReport.h"
#include "TileGamePlay/DiamondHuntTileGenerator.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/ITileView.h"
#include "TileGamePlay/RocketTileGenerator.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Log/LogExtension.h"
#include "Vorn.Runtime/Utils/Random.h"

#include <algorithm>

namespace TileGamePlay
{
namespace
{
// Takes the element at a random position out of the list (the rest keep their order).
template <class T> T TakeRandom(std::vector<T>& list, Vorn::Random& random)
{
    // The list must not be empty, as there would be no element to take; callers test for that
    // first.
    const auto index = static_cast<size_t>(random.Next(0, static_cast<int32_t>(list.size())));
    T value = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}
} // namespace

BoardView::BoardView(Vorn::Random& levelRandom) : _random(levelRandom)
{
    // AddTile gives each tile a pointer to this context, so the tiles must not outlive the board.
    _tileContext.Scheduler = &_scheduler;
}

BoardView::~BoardView()
{
    // The helper lets go of the board while its tiles still exist; only then are they destroyed.
    TileMatchHelper::Release(*this);
    DropTiles();
}

IBoardViewListener& BoardView::View()
{
    static IBoardViewListener none;
    return _listener ? *_listener : none;
}

// Returns false and leaves an empty grid when the record can't be played. True means the tiles are
// dealt, though their views may still be waiting for the style.
bool BoardView::Init(const LevelData& levelData, bool restart)
{
    // Restart builds from the board's own record.
    if (&levelData != &_boardData)
        _boardData = levelData;
    for (auto& entry : _tileDict)
    {
        for (TileInstance* tile : entry.Tiles)
            tile->RemoveListener();
    }
    _tileDict.Clear();
    _tileGenerators.clear();
    _moveSequenceList.clear();
    _moveSequenceIndex = 0;
    _rocketTargets.clear();
    _isAutoFind = false;
    // Pending steps hold plain pointers to tiles, so they must go before DropTiles.
    _scheduler.Clear();

    // A record from a server may be anything: it is checked before the grid is allocated, and a
    // record whose tiles could not all be cleared is never dealt.
    bool dealable = false;
    if (_boardData.HasSaneSize())
    {
        if (!_boardData.IsFilled())
            _boardData.FillData();
        dealable = _boardData.IsDealable();
    }
    // The selection and the hint still point at the old tiles: cleared before those go.
    TileMatchHelper::Init(*this, dealable ? _boardData.BorderWidth : 0,
                          dealable ? _boardData.BorderHeight : 0);
    DropTiles();
    _comboHelper.Init();
    if (!dealable)
    {
        Vorn::LogExtension::LogError(*this, "level {0} is not dealt: its record is not playable",
                                     _boardData.ID);
        _grid.Clear();
        // Counted up for a refused level too, so a style load still under way for the previous
        // board can't create views on this one.
        ++_buildId;
        return false;
    }

    // The generators come first, because GenerateTile draws from them for each marked cell.
    InitTileGenerators();
    _grid.Build(_boardData.BorderWidth, _boardData.BorderHeight);
    for (int32_t index = 0; index < _grid.Count(); ++index)
    {
        if (_boardData.TileDatas[static_cast<size_t>(index)] == 1)
            GenerateTile(*_grid.GetBlock(index));
    }
    if (_boardData.ID != 1)
        InitGenerateBoard(_boardData.TotalTileNum);
    InitBoardTileView(restart);
    return true;
}

bool BoardView::Restart()
{
    // PoolUnload finds the views through _tileDict, which Init empties, so it has to run first.
    PoolUnload();
    return Init(_boardData, true);
}

void BoardView::Close()
{
    PoolUnload();
}

void BoardView::PoolUnload()
{
    for (auto& entry : _tileDict)
    {
        for (TileInstance* tile : entry.Tiles)
        {
            tile->RemoveListener();
            if (tile->View && tile->View->IsActive())
                tile->View->ReturnToPool();
        }
    }
}

void BoardView::Update(float deltaTime)
{
    _comboHelper.Update(deltaTime);
    _scheduler.Advance(deltaTime);
}

// Finds the largest cell that fits both ways; hwRatio is height divided by width. With 5 x 5
// cells, no padding or spacing, an area of 1000 x 900 and a ratio of 1.2, w is 200 and h is 900 /
// 5 / 1.2 = 150. The cell becomes 150 wide and 180 high, and the third value is 52.5.
BlockSize BoardView::InitBlockSize(const LevelData& levelData, const GridLayoutMetrics& layout, float hwRatio)
{
    // Small boards are drawn at the cell size of a 5 x 5 board.
    const float cols = static_cast<float>(std::max(levelData.Width, 5));
    const float rows = static_cast<float>(std::max(levelData.Height, 5));
    const float w = (layout.Width - layout.PaddingLeft - layout.PaddingRight - layout.SpacingX * cols) / cols;
    const float h =
        (layout.Height - layout.PaddingTop - layout.PaddingBottom - layout.SpacingY * rows) / rows / hwRatio;
    const float s = std::min(w, h);
    return {s, hwRatio * s, s * 0.5f * 0.7f};
}

void BoardView::DropTiles()
{
    for (auto& tile : _tileStore)
        tile->RemoveListener();
    _tileStore.clear();
}

TileInstance* BoardView::AddTile(std::unique_ptr<TileInstance> tile)
{
    tile->SetContext(&_tileContext);
    // The slot is the tile's index in _tileStore. It stays true because the store only grows until
    // DropTiles empties it.
    tile->BoardSlot = static_cast<int32_t>(_tileStore.size());
    _tileStore.push_back(std::move(tile));
    return _tileStore.back().get();
}

// Pairs random pictures with random tile counts, then swaps some normal pairs for special ones.
// With counts 4 and 6, one hunt type and one rocket pair, 6 normal, 2 hunt and 2 rocket tiles
// remain: still 10.
void BoardView::InitTileGenerators()
{
    _tileGenerators.clear();
    // Kept apart until the end, so GiveUpNormalPair can't take a pair away from a special
    // generator.
    std::vector<std::unique_ptr<TileGenerator>> specials;
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < _tileStyleSpriteCount; ++id)
        ids.push_back(id);
    std::vector<int32_t> counts = _boardData.TileTypeNumList;
    std::vector<DiaHuntItemType> huntTypes = _levelHuntTypes;
    std::vector<std::string> skins = {"blue", "red"};

    for (int32_t i = 0; i < _boardData.TileTypeNum; ++i)
    {
        if (ids.empty() || counts.empty())
        {
            CrashReport::Log(
                Vorn::SafeFormat("InitTileGenerators tileIDList is empty:{0}, tileNumList is empty:{1}",
                                 ids.empty(), counts.empty()));
            CrashReport::NonFatal("tileIDList, tileNumList");
            break;
        }
        const int32_t id = TakeRandom(ids, _random);
        const int32_t count = TakeRandom(counts, _random);
        _tileGenerators.push_back(std::make_unique<TileGenerator>(id, count));
    }
    // Special pairs replace normal pairs; one is made only for a pair actually given up, so the
    // board keeps exactly its tile count and every picture an even number of tiles.
    while (!huntTypes.empty())
    {
        const DiaHuntItemType type = TakeRandom(huntTypes, _random);
        if (skins.empty())
        {
            CrashReport::Log("InitTileGenerators skin list is empty");
            CrashReport::NonFatal("skinList");
            break;
        }
        // Each hunt pair uses up a skin, so a board gets at most two of them.
        std::string skin = TakeRandom(skins, _random);
        if (!GiveUpNormalPair())
            break;
        specials.push_back(std::make_unique<DiamondHuntTileGenerator>(2, type, std::move(skin)));
    }
    if (_boardData.RocketTileNum > 0)
    {
        int32_t pairs = 0;
        // RocketTileNum counts pairs: 3 gives 6 rocket tiles, or fewer when the normal pairs run
        // out.
        while (pairs < _boardData.RocketTileNum && GiveUpNormalPair())
            ++pairs;
        if (pairs > 0)
            specials.push_back(std::make_unique<RocketTileGenerator>(2 * pairs));
    }
    for (auto& special : specials)
        _tileGenerators.push_back(std::move(special));
}

bool BoardView::GiveUpNormalPair()
{
    if (_tileGenerators.empty())
    {
        CrashReport::Log(Vorn::SafeFormat("InitTileGenerators _tileGenerators is empty:{0}", true));
        CrashReport::NonFatal("_tileGenerators");
        return false;
    }
    const auto index = static_cast<size_t>(_random.Next(0, static_cast<int32_t>(_tileGenerators.size())));
    TileGenerator& generator = *_tileGenerators[index];
    generator.TileNum -= 2;
    // A generator with nothing left is removed, so a later draw can't pick it.
    if (generator.TileNum <= 0)
        _tileGenerators.erase(_tileGenerators.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void BoardView::GenerateTile(BlockInstance& block)
{
    if (_tileGenerators.empty())
    {
        // Only a style with too few pictures gets here; the cell stays empty.
        Vorn::LogExtension::LogError(*this, "no tile generator left for cell {0}", block.Index);
        return;
    }
    // Each generator is equally likely to be drawn, however many tiles it has left.
    const auto index = static_cast<size_t>(_random.Next(0, static_cast<int32_t>(_tileGenerators.size())));
    TileGenerator& generator = *_tileGenerators[index];
    TileInstance* tile = AddTile(generator.GenerateTile(&block));
    _tileDict.GetOrAdd(tile->TileID).push_back(tile);
    if (generator.TileNum <= 0)
        _tileGenerators.erase(_tileGenerators.begin() + static_cast<std::ptrdiff_t>(index));
}

// Places given tiles on a grid that is already built and makes their views at once. An entry off
// the board is logged and skipped, and the others are still placed.
void BoardView::InsertTile(const std::vector<TileInfo>& tileInfos)
{
    for (const TileInfo& info : tileInfos)
    {
        BlockInstance* block = _grid.GetBlock(info.X, info.Y);
        if (!block)
        {
            Vorn::LogExtension::LogError(*this, "InsertTile [{0}, {1}] is off the board", info.X, info.Y);
            continue;
        }
        auto made = std::make_unique<TileInstance>();
        made->TileID = info.ID;
        made->Attach(block);
        TileInstance* tile = AddTile(std::move(made));
        _tileDict.GetOrAdd(info.ID).push_back(tile);
        tile->CreateView();
        tile->SetTileMask(info.IsShowMask);
    }
}

void BoardView::InitBoardTileView(bool restart)
{
    // Each build gets its own number. If the style for build 3 arrives after build 4 has begun,
    // the numbers differ and the late call does nothing.
    const uint64_t build = ++_buildId;
    if (!_tileStyleLoader)
    {
        CreateTileViews(restart);
        return;
    }
    _tileStyleLoader(
        [this, alive = std::weak_ptr<int>(_alive), build, restart]
        {
            // The alive test must come first, because reading _buildId already touches the board.
            if (!alive.expired() && build == _buildId)
                CreateTileViews(restart);
        });
}

void BoardView::CreateTileViews(bool restart)
{
    for (auto& entry : _tileDict)
    {
        for (TileInstance* tile : entry.Tiles)
            tile->CreateView();
    }
    // Reported last, when every tile in the table has had its view created.
    View().OnBoardBuilt(*this, restart);
}
} // namespace TileGamePlay
