/*
 * Gives board tests a real BoardView, driven without a screen. The fixture makes a fresh board for
 * each test, lays tiles out from rows of text, picks pairs through TileMatchHelper and moves time
 * on by calling Update by hand. What the board does comes back on two ways: calls to the listener,
 * which are recorded, and events on the process-wide bus, which a counter picks up while it is in
 * scope. Selection, statistics and the bus are shared static state, so setup resets the statistics
 * and the counter unregisters itself.
 */
#pragma once

#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Event/EventMgr.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace BoardTest
{
using namespace TileGamePlay;

// Remembers what the board asked of its screen.
class RecordingListener : public IBoardViewListener
{
public:
    void OnBoardBuilt(BoardView&, bool restart) override { Builds.push_back(restart); }
    void PlaySound(std::string_view clip) override { Sounds.emplace_back(clip); }
    void PlayMatchEffect(double) override { ++MatchEffects; }
    void SyncStarCount(int32_t stars) override { Synced.push_back(stars); }
    void OnTileMatchFailed(TileInstance&, TileInstance&) override { ++Failures; }
    // Keeps just the two target tiles, as plain pointers into the board. They are not owned here,
    // so a test may compare them at any time but should follow them only while the board still has
    // the tiles.
    void FireRockets(const BlockInstance&, const BlockInstance&, TileInstance& a, TileInstance& b,
                     TileInstance&) override
    {
        Targets.push_back({&a, &b});
    }
    void CollectHuntPair(TileInstance&, TileInstance&) override { ++HuntPairs; }
    void OnTutorialMatchReset() override { ++TutorialResets; }
    void ShowTipPath() override { ++TipPaths; }
    bool IsTutorialFinished() const override { return TutorialFinished; }
    void OnBoardEnd() override { ++BoardEnds; }
    void OnLevelSuccess() override { ++Successes; }

    std::vector<bool> Builds;
    std::vector<std::string> Sounds;
    std::vector<int32_t> Synced;
    std::vector<std::pair<TileInstance*, TileInstance*>> Targets;
    int MatchEffects = 0, Failures = 0, HuntPairs = 0, TutorialResets = 0, TipPaths = 0, BoardEnds = 0,
        Successes = 0;
    // Stands for a finished tutorial unless a test clears it before the match that empties the
    // board.
    bool TutorialFinished = true;
};

// Counts the board-wide events while it lives.
class EventCounter
{
public:
    // Registers this object's address for six event types. Create the counter before the action to
    // be counted; events raised earlier are missed, which some tests use to leave out their own
    // setup.
    EventCounter()
    {
        auto& bus = VornFramework::EventMgr::Instance();
        bus.AddListener(this, &EventCounter::OnShuffle);
        bus.AddListener(this, &EventCounter::OnMove);
        bus.AddListener(this, &EventCounter::OnSelect);
        bus.AddListener(this, &EventCounter::OnMatch);
        bus.AddListener(this, &EventCounter::OnMatchError);
        bus.AddListener(this, &EventCounter::OnLevelEnd);
    }
    // Mirrors the constructor handler for handler. The bus outlives the counter, so a handler left
    // behind would be called on a dead object by a later test.
    ~EventCounter()
    {
        auto& bus = VornFramework::EventMgr::Instance();
        bus.RemoveListener(this, &EventCounter::OnShuffle);
        bus.RemoveListener(this, &EventCounter::OnMove);
        bus.RemoveListener(this, &EventCounter::OnSelect);
        bus.RemoveListener(this, &EventCounter::OnMatch);
        bus.RemoveListener(this, &EventCounter::OnMatchError);
        bus.RemoveListener(this, &EventCounter::OnLevelEnd);
    }
    void OnShuffle(const EventShuffle&) { ++Shuffles; }
    void OnMove(const EventMove&) { ++Moves; }
    void OnSelect(const EventTileSelect&) { ++Selects; }
    void OnMatch(const EventTileMatch&) { ++Matches; }
    void OnMatchError(const EventTileMatchError&) { ++MatchErrors; }
    void OnLevelEnd(const TutorialEventTileLevelEnd&) { ++TutorialLevelEnds; }

    int Shuffles = 0, Moves = 0, Selects = 0, Matches = 0, MatchErrors = 0, TutorialLevelEnds = 0;
};

// The layout has one character a cell, w * h in all: '1' asks for a tile and '0' leaves the cell
// empty, so a full 2 x 2 board is "1111". Rockets and gravity are not parameters; tests set them
// on the result before Init.
inline LevelData MakeLevel(int32_t id, int32_t w, int32_t h, std::string layout, int32_t kinds,
                           std::string rate, double initRate = 0.3, double shuffleRate = 0.5)
{
    LevelData data;
    data.ID = id;
    data.Width = w;
    data.Height = h;
    data.LayoutBitArray = std::move(layout);
    data.TileTypeNum = kinds;
    data.TileTypeRate = std::move(rate);
    data.InitConnectRate = initRate;
    data.ShuffleConnectRate = shuffleRate;
    return data;
}

class BoardFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The statistics are static and would otherwise carry stars and combos over from the test
        // before.
        LevelStatistics::ResetLevelStatistics();
        board = std::make_unique<BoardView>(random);
        board->SetListener(&listener);
        board->SetTileStyleSpriteCount(30);
    }

    // An empty board of the given inner size with tiles placed from rows of text over the inner
    // cells: '.' is empty, 'a', 'b', ... are pictures 0, 1, ...
    void Place(int32_t levelId, const std::vector<std::string>& rows, ELevelMove move = ELevelMove::None)
    {
        // The first row sets the width for all, so there must be at least one row and none may be
        // shorter.
        const auto w = static_cast<int32_t>(rows[0].size());
        const auto h = static_cast<int32_t>(rows.size());
        LevelData data = MakeLevel(levelId, w, h, std::string(static_cast<size_t>(w * h), '0'), 1, "1:1");
        data.MoveType = move;
        // A failed ASSERT leaves only this method; the test that called it goes on.
        ASSERT_TRUE(board->Init(data, false));
        std::vector<TileInfo> tiles;
        for (int32_t y = 0; y < h; ++y)
        {
            for (int32_t x = 0; x < w; ++x)
            {
                // The grid has a border one cell wide, so text column 1 of row 0 holding 'b'
                // becomes picture 1 at cell (2, 1).
                const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (c != '.')
                    tiles.emplace_back(x + 1, y + 1, c - 'a', false);
            }
        }
        board->InsertTile(tiles);
    }

    // Counts from 1 over the inner cells. Null when the cell holds no tile.
    TileInstance* TileAt(int32_t x, int32_t y) { return board->GetBlock(x, y)->BindTile; }

    // The board as rows of text (inner cells), in the same letters.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        const BoardGrid& grid = board->Grid();
        for (int32_t y = 1; y < grid.Height() - 1; ++y)
        {
            std::string row;
            for (int32_t x = 1; x < grid.Width() - 1; ++x)
            {
                // Goes by the bound tile and not by the cell's state, so a tile marked as being
                // removed still shows while it is bound.
                const BlockInstance* block = grid.GetBlock(x, y);
                row += block->BindTile ? static_cast<char>('a' + block->BindTile->TileID) : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Expects nothing to be selected beforehand, or the first call would already be tried against
    // the older selection.
    void Match(TileInstance* a, TileInstance* b)
    {
        TileMatchHelper::Select(a);
        TileMatchHelper::Select(b);
    }

    void Advance(double seconds)
    {
        // The small margin keeps rounding in the summed steps from adding one more: 1.0 gives 20
        // updates. A time that is no multiple of 0.05 is rounded up, so 0.12 runs for 0.15.
        for (double t = 0; t + 1e-9 < seconds; t += 0.05)
            board->Update(0.05f);
    }

    // The fixed seed makes each test deal the same boards on every run.
    Vorn::Random random{7};
    RecordingListener listener;
    // Declared last so that it is destroyed first, while the listener it points to still exists.
    std::unique_ptr<BoardView> board;
};
} // namespace BoardTest
