#pragma once

#include "TileGamePlay/BoardGrid.h"
#include "TileGamePlay/ComboHelper.h"
#include "TileGamePlay/DelayScheduler.h"
#include "TileGamePlay/DiaHuntItemType.h"
#include "TileGamePlay/EMatchRemoveEffect.h"
#include "TileGamePlay/LevelData.h"
#include "TileGamePlay/OrderedPicker.h"
#include "TileGamePlay/TileConnectMap.h"
#include "TileGamePlay/TileInfo.h"
#include "TileGamePlay/TileInstance.h"
#include "TileGamePlay/TileMarkList.h"
#include "TileGamePlay/TilePartnerTable.h"
#include "TileGamePlay/TileTable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vorn
{
class Random;
}

namespace TileGamePlay
{
class IBoardViewListener;
class TileGenerator;

// How connectable pairs are counted: Fast asks TileConnectMap, Literal asks IsTileMatch for
// every pair (the reference the fast count is held against; both give the same boards).
enum class EPairScan
{
    Fast,
    Literal,
};

// Cell size of the board's grid layout for a level.
struct BlockSize
{
    float TileWidth = 0.0f;
    float TileHeight = 0.0f;
    // How far the ring columns are pulled toward the board when drawn.
    float BorderOffset = 0.0f;
};

// Template values of the board's grid layout.
struct GridLayoutMetrics
{
    float Width = 0.0f;
    float Height = 0.0f;
    float PaddingLeft = 0.0f;
    float PaddingRight = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingBottom = 0.0f;
    float SpacingX = 0.0f;
    float SpacingY = 0.0f;
};

// The board of a level: the padded grid of cells, the tiles grouped by picture id, the tile
// generators, dealing and arrangement, shuffles, removal and gravity, hints and the change of
// picture style. It holds the rules only; the level screen attaches through IBoardViewListener
// and ITileViewPool and drives the clock with Update.
class BoardView
{
public:
    static constexpr float DefaultHWRatio = 1.1379f;
    static constexpr double ReshuffleDelay = 0.5;
    static constexpr double RocketFlyTime = 0.5;
    static constexpr double BoardEndDelay = 1.5;
    static constexpr double AutoFindStep = 0.3;
    // Gravity runs only with more tiles than this on the board.
    static constexpr int32_t MoveMinTiles = 11;
    // Bounds of the searches that the rules leave open-ended: a board that cannot reach its
    // window of connectable pairs stops searching here and plays as it stands.
    static constexpr int32_t MaxShuffleCounts = 48;
    // The opening arrangement's passes: no packaged board has needed more than 25 (in 96,000
    // deals), while a large board of few kinds would take hundreds, each reshuffling most tiles.
    static constexpr int32_t MaxArrangePasses = 32;
    static constexpr int32_t MaxZeroMatchPasses = 48;

    explicit BoardView(Vorn::Random& levelRandom);
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // What the level flow and the screen hand the board.
    void SetListener(IBoardViewListener* listener) { _listener = listener; }
    void SetTileViewPool(ITileViewPool* pool) { _tileContext.ViewPool = pool; }
    void SetTileStyleSpriteCount(int32_t count) { _tileStyleSpriteCount = count; }
    void SetLevelHuntTypes(std::vector<DiaHuntItemType> types) { _levelHuntTypes = std::move(types); }
    // The level feature switch "move_enable" of "level_config".
    void SetMoveEnable(bool moveEnable) { _moveEnable = moveEnable; }
    void SetPairScan(EPairScan scan) { _pairScan = scan; }
    // The level flow's load of the style's picture atlas: called at each build with what to do
    // once the atlas is in (create the tile views). Without one, the views are made at once.
    using TileStyleLoader = std::function<void(std::function<void()> loaded)>;
    void SetTileStyleLoader(TileStyleLoader loader) { _tileStyleLoader = std::move(loader); }

    // Building. Init refuses (logged, nothing dealt) a record whose tiles could not all be cleared.
    bool Init(const LevelData& levelData, bool restart);
    bool Restart();
    void Close();
    void PoolUnload();
    // Advances the board's clock: combo window and delayed rule steps.
    void Update(float deltaTime);

    static BlockSize InitBlockSize(const LevelData& levelData, const GridLayoutMetrics& layout,
                                   float hwRatio = DefaultHWRatio);

    BlockInstance* GetBlock(int32_t x, int32_t y) { return _grid.GetBlock(x, y); }
    bool IsCanMatch(int32_t x, int32_t y) const { return _grid.IsCanMatch(x, y); }
    const BoardGrid& Grid() const { return _grid; }
    BoardGrid& Grid() { return _grid; }
    const TileTable& TileDict() const { return _tileDict; }
    const LevelData& BoardData() const { return _boardData; }
    int32_t LevelNumber() const { return _boardData.ID; }
    ComboHelper& GetComboHelper() { return _comboHelper; }
    DelayScheduler& Scheduler() { return _scheduler; }
    IBoardViewListener& View();

    // Dealing and arrangement.
    void InitTileGenerators();
    void GenerateTile(BlockInstance& block);
    void InitGenerateBoard(int32_t tileNum);
    int32_t GetBoardTileMatchNum(TileMarkList& matchTiles, TileMarkList& aloneTiles,
                                 TileMarkList& fixMatchTiles);
    void ReshuffleTileList(std::vector<TileInstance*>& list);
    void InsertTile(const std::vector<TileInfo>& tileInfos);
    void SwapTileViewBindBlock(TileInstance* tile1, TileInstance* tile2);

    // Shuffle.
    void Reshuffle();
    void ShuffleBoard(int32_t tileNum);
    void ShuffleReorganizationBoard(int32_t minMatchNum, int32_t maxMatchNum);

    // Removal, board end and gravity.
    void MatchRemoveTile(TileInstance* tile1, TileInstance* tile2, int32_t matchID,
                         EMatchRemoveEffect removeEffect);
    bool FindPairRocketTile(TileInstance*& target1, TileInstance*& target2);
    void RemoveTileCallBack(const TileTable::TileList& tileList);
    bool IsGameOver() const { return _tileDict.AllListsEmpty(); }
    bool HasCanMatchTiles();
    int32_t GetTotalTileNum() const { return _tileDict.TileCount(); }
    void BoardEnd();
    void SkipLevelEnd();
    void Move(std::function<void()> callback);
    ELevelMove GetMoveDir(ELevelMove moveType);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void RemoveAllTile();

    // Hints, change picture, developer auto-play.
    bool FindPairMatchTile();
    void CheckAdjustTileID(int32_t tileStyleSpriteCount);
    std::optional<std::pair<TileInstance*, TileInstance*>> FindCanMatchTile();
    void StartAutoFind();
    bool IsAutoFind() const { return _isAutoFind; }

private:
    bool IsPairConnected(const TileInstance* a, const TileInstance* b);
    void PreparePairScan();
    // Fast counts: each tile's list and position by cell; false when the count must walk pairs.
    bool RankTilesByCell();
    // Two connected tiles of one list, by their positions in it.
    struct TilePair
    {
        int32_t List = 0;
        int32_t First = 0;
        int32_t Second = 0;
        auto operator<=>(const TilePair&) const = default;
    };
    // Every connected pair of equal tiles, in the order the pair count walks them.
    void CollectConnectedPairs(std::vector<TilePair>& pairs);
    TileInstance* AddTile(std::unique_ptr<TileInstance> tile);
    bool GiveUpNormalPair();
    void InitBoardTileView(bool restart);
    void CreateTileViews(bool restart);
    void DropTiles();
    void ShowSpecialTileRemoveEffect(int32_t tileID, const BlockInstance& cell);
    void OnPairRemoved(TileInstance* tile1, TileInstance* tile2, int32_t matchID, bool rocketPair,
                       bool huntPair);
    void LeaveBoard(TileInstance* tile1, TileInstance* tile2, int32_t matchID);
    void OnRocketsArrived(TileInstance* rocket1, TileInstance* rocket2, TileInstance* target1,
                          TileInstance* target2);
    void EnsureSomeMatch(TileMarkList& matchTiles, TileMarkList& aloneTiles, TileMarkList& fixMatchTiles,
                         int32_t& matchNum);
    // Slides the tiles of one line of cells toward its first cell.
    void SlideLine(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t count);
    void FinishMove();
    void RunAutoFind();

    Vorn::Random& _random;
    IBoardViewListener* _listener = nullptr;
    TileContext _tileContext;
    LevelData _boardData;
    BoardGrid _grid;
    TileTable _tileDict;
    std::vector<std::unique_ptr<TileInstance>> _tileStore;
    std::vector<std::unique_ptr<TileGenerator>> _tileGenerators;
    std::vector<TileInstance*> _rocketTargets;
    std::vector<ELevelMove> _moveSequenceList;
    int32_t _moveSequenceIndex = 0;
    bool _isAutoFind = false;
    bool _moveEnable = false;
    // Counts builds, so an atlas load that finishes after a rebuild does nothing.
    uint64_t _buildId = 0;
    TileStyleLoader _tileStyleLoader;
    // Held weakly by pending atlas loads, which must not reach a board that is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    int32_t _tileStyleSpriteCount = 0;
    std::vector<DiaHuntItemType> _levelHuntTypes;
    ComboHelper _comboHelper;
    DelayScheduler _scheduler;
    EPairScan _pairScan = EPairScan::Fast;
    TileConnectMap _connectMap;
    TilePartnerTable _partners;
    bool _partnersValid = false;
    struct CellRank
    {
        int32_t List = -1;
        int32_t Position = -1;
    };
    std::vector<CellRank> _cellRanks;
    std::vector<TilePair> _connectedPairs;
    // Room for a pair per partner entry, written before the matches are kept.
    std::vector<TilePair> _pairScratch;
    OrderedPicker _picker;
    std::vector<BlockInstance*> _slideQueue;
};
} // namespace TileGamePlay
