#pragma once

#include "TileGamePlay/EMatchType.h"
#include "TileGamePlay/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace TileGamePlay
{
class BlockInstance;
class BoardGrid;
class BoardView;
class TileInstance;

// One straight leg of a recorded path, from Start to End; Direction is (x2 - x1, 0) for a
// horizontal leg and (0, y2 - y1) for a vertical one.
struct MatchLine
{
    Vector2Int Start;
    Vector2Int Direction;
    Vector2Int End;
};

// Effect timings of the game configuration that the match handling waits on.
struct MatchEffectTiming
{
    float LineFadeTime = 0.2f;
    float StarFlyTime = 0.5f;
    // Start delay of the last star of a path (the star delay curve at 1).
    float StarDelayEnd = 0.3f;
};

// Turns taps into matches: the current selection, the path search of at most two turns over the
// padded grid, the stars of a match and the hint state. Static, like the one board it serves.
class TileMatchHelper
{
public:
    // Padded grid size: the search bounds.
    static inline int32_t Width = 0;
    static inline int32_t Height = 0;

    static inline bool IsShowStar = true;
    static inline bool IsShowNode = true;
    static inline bool IsShowLine = true;
    static inline bool IsShowLineNumber = true;
    static inline bool IsTiping = false;
    static constexpr float MatchDelayTime = 0.3f;
    static constexpr float StarMoveTime = 0.5f;
    static inline float LineFadeTime = 0.2f;
    // Set by the level screen from the game configuration.
    static inline MatchEffectTiming EffectTiming;

    // Each board build: the board, its padded size, a clean selection and no hint.
    static void Init(BoardView& boardView, int32_t width, int32_t height);
    // Forgets a board that is going away.
    static void Release(const BoardView& boardView);
    static BoardView* GetBoardView() { return _boardView; }
    // Points the search at a grid and takes its size as the bounds (the board does this in Init).
    static void SetSearchGrid(const BoardGrid* grid);

    // Path search. Remove and Tip record the path found (A being the cell with the smaller
    // index); Check only answers and allocates nothing.
    static bool IsTileMatch(const BlockInstance* block1, const BlockInstance* block2, EMatchType matchType);
    static bool HorizonCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType);
    static bool VertCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType);
    static bool TurnOnceCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType,
                              bool calcHori, bool calcVert);
    static bool TurnTwiceCheck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, EMatchType matchType);

    // The last recorded path: every cell once, the ends and corners, the legs.
    static const std::vector<Vector2Int>& StarList() { return _starList; }
    static const std::vector<Vector2Int>& NodeList() { return _nodeList; }
    static const std::vector<MatchLine>& LineList() { return _lineList; }

    // Selection and matching.
    static void Select(TileInstance* tile);
    static void ClearSelectTile();
    static void CheckTileMatch(TileInstance* tile1, TileInstance* tile2, int32_t matchID);
    static void RocketMatchTile(TileInstance* target1, TileInstance* target2);
    static TileInstance* SelectTile1() { return _selectTile1; }

    // Hint.
    static void ShowTipTile(const BlockInstance* block1, const BlockInstance* block2);
    static void CancelTip();
    static TileInstance* TipTile1() { return _tipTile1; }
    static TileInstance* TipTile2() { return _tipTile2; }

private:
    static bool Passable(int32_t x, int32_t y);
    static bool RowClear(int32_t y, int32_t x1, int32_t x2);
    static bool ColumnClear(int32_t x, int32_t y1, int32_t y2);
    static bool TurnOnceFits(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool calcHori, bool calcVert,
                             Vector2Int& corner, bool& vertFirst);
    static void RecordLeg(Vector2Int p, Vector2Int q);
    static void RecordTurnOnce(Vector2Int a, Vector2Int corner, Vector2Int b);
    static void RemoveFirstCorner(Vector2Int corner);
    static void ClearRecord();
    static int32_t LevelNumber();

    static inline BoardView* _boardView = nullptr;
    static inline const BoardGrid* _grid = nullptr;
    static inline std::vector<Vector2Int> _starList;
    static inline std::vector<Vector2Int> _nodeList;
    static inline std::vector<MatchLine> _lineList;
    static inline TileInstance* _selectTile1 = nullptr;
    static inline TileInstance* _selectTile2 = nullptr;
    static inline TileInstance* _tipTile1 = nullptr;
    static inline TileInstance* _tipTile2 = nullptr;
};
} // namespace TileGamePlay
