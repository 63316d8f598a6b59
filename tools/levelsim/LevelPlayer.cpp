/*
 * Plays one level from deal to end without a display and reports the outcome as a PlayResult.
 * PlayLevel deals a BoardView, then loops: it taps the pair that the hint search finds, or
 * reshuffles when there is none, and calls Settle after each action so that the board's timed work
 * can run. SimListener is told about success and shuffles and writes the trace lines. Scores,
 * counters, hints and selection live in the statics of LevelStatistics and TileMatchHelper, so two
 * runs must not overlap in one process, and the counters are reset before each deal.
 */
#include "LevelPlayer.h"

#include "TileGamePlay/BoardView.h"
#include "TileGamePlay/IBoardViewListener.h"
#include "TileGamePlay/LevelStatistics.h"
#include "TileGamePlay/RocketTileInstance.h"
#include "TileGamePlay/TileMatchHelper.h"
#include "Vorn.Runtime/Utils/Random.h"
#include "VornFramework/Event/EventMgr.h"

#include <fmt/format.h>

namespace LevelSim
{
using namespace TileGamePlay;

namespace
{
// Board time in seconds that one Update call advances. Settle measures its waits in these steps,
// so a run does not depend on the real clock.
constexpr double Step = 0.1;

// The event manager is given this object's address, so a listener has to stay in one place from
// its constructor until its destructor unregisters it.
class SimListener : public IBoardViewListener
{
public:
    explicit SimListener(std::ostream* out) : _out(out)
    {
        VornFramework::EventMgr::Instance().AddListener(this, &SimListener::OnShuffle);
    }
    ~SimListener() override
    {
        VornFramework::EventMgr::Instance().RemoveListener(this, &SimListener::OnShuffle);
    }

    bool Succeeded = false;
    int32_t Shuffles = 0;
    // Null until PlayLevel sets it; a shuffle reported before then prints 0 tiles.
    const BoardView* Board = nullptr;

    void OnLevelSuccess() override { Succeeded = true; }
    void FireRockets(const BlockInstance& from1, const BlockInstance& from2, TileInstance& target1,
                     TileInstance& target2, TileInstance&) override
    {
        Print(fmt::format("  rockets from ({},{}) ({},{}) at picture {} {} {}", from1.Coordinate.x,
                          from1.Coordinate.y, from2.Coordinate.x, from2.Coordinate.y, target1.TileID,
                          target1.ToString(), target2.ToString()));
    }
    void CollectHuntPair(TileInstance& tile1, TileInstance&) override
    {
        Print(fmt::format("  gift boxes {} opened", tile1.TileID));
    }

    void OnShuffle(const EventShuffle&)
    {
        ++Shuffles;
        Print(fmt::format("  shuffled: {} tiles, auto shuffles so far {}",
                          Board ? Board->GetTotalTileNum() : 0, LevelStatistics::AutoShuffleCount));
    }

    void Print(const std::string& line) const
    {
        if (_out && Verbose)
            *_out << line << '\n';
    }
    bool Verbose = true;

private:
    std::ostream* _out;
};

// Each result is two characters wide so that the columns line up: id 7 becomes " 7" and 12 stays
// "12". A block without a tile shows "." when its state is None and "?" in any other state.
std::string CellText(const BlockInstance& block)
{
    if (!block.BindTile)
        return block.State == BlockState::None ? " ." : " ?";
    const int32_t id = block.BindTile->TileID;
    // Tested before the 90000 range, so a rocket prints as R whatever its id is.
    if (id == RocketTileInstance::RocketTileID)
        return " R";
    if (id >= 90000)
        return " G";
    return fmt::format("{:2}", id);
}

void PrintBoard(const BoardView& board, std::ostream& out)
{
    const BoardGrid& grid = board.Grid();
    for (int32_t y = 0; y < grid.Height(); ++y)
    {
        std::string row;
        for (int32_t x = 0; x < grid.Width(); ++x)
            row += " " + CellText(*grid.GetBlock(x, y));
        out << row << '\n';
    }
}

// Lets every pending rule step run (gravity, reshuffles, rockets, gifts, end of board).
void Settle(BoardView& board, double atLeast)
{
    // Adding 0.1 ten times gives slightly less than 1.0 in a double, so a wait of 1.0 runs eleven
    // updates, not ten. The wait is a minimum, as the parameter name says.
    for (double t = 0; t < atLeast; t += Step)
        board.Update(static_cast<float>(Step));
    // Work that keeps scheduling more work would hold this loop forever, so it gives up after 200
    // steps, which is 20 seconds of board time.
    for (int i = 0; i < 200 && board.Scheduler().HasPending(); ++i)
        board.Update(static_cast<float>(Step));
}

// The last board of the first tutorial: two cherries that need three turns, walled in by
// masked pears and grapes. Cells are those of its script (columns 1-4, rows 2-5).
bool SetUpTutorialBoard(BoardView& board, SimListener& listener, std::string& reason)
{
    const BoardGrid& grid = board.Grid();
    // Width 6 and height 7 reach index 5 and index 6, so one column and one row remain beyond the
    // script's cells for a path to go around.
    if (grid.Width() < 6 || grid.Height() < 7)
    {
        reason =
            fmt::format("tutorial board {}x{} lacks columns 1-4 and rows 2-5", grid.Width(), grid.Height());
        return false;
    }
    // Each entry is column, row, picture id and mask flag. The pair with id 10 stands at (3,2) and
    // (3,4) with a tile at (3,3) between them, which blocks the straight line.
    board.InsertTile({{3, 2, 10, false},
                      {3, 4, 10, false},
                      {4, 3, 12, true},
                      {4, 4, 12, true},
                      {3, 3, 11, true},
                      {2, 4, 11, true}});
    // IsTileMatch gets no grid argument, so the helper has to be pointed at this board first.
    TileMatchHelper::SetSearchGrid(&grid);
    // Here a connection is the failure: the lesson needs a pair that does not match yet.
    if (TileMatchHelper::IsTileMatch(grid.GetBlock(3, 2), grid.GetBlock(3, 4), EMatchType::Check))
    {
        reason = "tutorial cherries connect, the wrong-path lesson would not fail";
        return false;
    }
    listener.Print("  tutorial: cherries (3,2)-(3,4) need three turns; masks lifted");
    VornFramework::EventMgr::Instance().Raise(EventTileMaskActive(false));
    return true;
}
} // namespace

PlayResult PlayLevel(const LevelData& level, const PlayOptions& options)
{
    PlayResult result;
    Vorn::Random random(options.Seed);
    SimListener listener(options.Out);
    listener.Verbose = options.Verbose;
    // Declared after the listener and so destroyed before it, which keeps the pointer passed to
    // SetListener valid for the board's whole life.
    BoardView board(random);
    listener.Board = &board;
    board.SetListener(&listener);
    board.SetTileStyleSpriteCount(options.SpriteCount);
    board.SetMoveEnable(options.MoveEnable);
    board.SetLevelHuntTypes(options.HuntTypes);
    // These counters outlive a board. They are cleared ahead of Init because the arranging passes
    // are read straight after it.
    LevelStatistics::ResetLevelStatistics();

    // Ends a run that never reached the playing loop. Counts not filled in by then are reported as
    // 0.
    const auto give = [&](std::string reason) {
        result.Reason = std::move(reason);
        if (options.Out)
            *options.Out << ResultLine(level, options, result) << '\n';
        return result;
    };
    result.Dealt = board.Init(level, false);
    if (!result.Dealt)
        return give("record rejected");
    result.ArrangePasses = LevelStatistics::BoardArrangeTimes;
    std::string why;
    // Has to run before the tiles are counted, because level 1 has none until this puts them on
    // the board.
    if (board.BoardData().ID == 1 && !SetUpTutorialBoard(board, listener, why))
        return give(why);
    result.Tiles = board.GetTotalTileNum();
    if (options.Out)
    {
        *options.Out << fmt::format("level {} seed {}: {}x{}, {} tiles, {} pictures, rockets {}, move {}\n",
                                    board.BoardData().ID, options.Seed, board.BoardData().Width,
                                    board.BoardData().Height, result.Tiles, board.TileDict().Size(),
                                    board.BoardData().RocketTileNum, ToString(board.BoardData().MoveType));
        PrintBoard(board, *options.Out);
    }

    int32_t shufflesInRow = 0;
    // Stops a run whose matches do not shrink the board. With 40 tiles the limit is 90, and since
    // the test is "greater than", the loop ends once 91 moves were made.
    const int32_t moveLimit = result.Tiles + 50;
    while (!board.IsGameOver())
    {
        if (result.Moves > moveLimit)
        {
            result.Reason = "too many moves";
            break;
        }
        // A successful search leaves its pair in TipTile1 and TipTile2, where the next lines pick
        // it up.
        if (board.FindPairMatchTile())
        {
            TileInstance* first = TileMatchHelper::TipTile1();
            TileInstance* second = TileMatchHelper::TipTile2();
            if (!first || !second || !first->IsCanClick() || !second->IsCanClick())
            {
                result.Reason = "hinted tiles take no taps";
                break;
            }
            // Text, id and star count are taken before the taps, because the second Select can
            // complete the match and change both tiles and score.
            const std::string where = first->ToString() + "-" + second->ToString();
            const int32_t id = first->TileID;
            const int32_t before = LevelStatistics::StarCount;
            TileMatchHelper::Select(first);
            TileMatchHelper::Select(second);
            ++result.Moves;
            shufflesInRow = 0;
            listener.Print(fmt::format("move {}: picture {} {} +{} stars, total {}, combo {}", result.Moves,
                                       id, where, LevelStatistics::StarCount - before,
                                       LevelStatistics::StarCount, board.GetComboHelper().ComboCount()));
            Settle(board, options.MoveSeconds);
            continue;
        }
        // Counts shuffles since the last match. With a limit of 20, twenty shuffles run and the
        // next attempt ends the level as stuck.
        if (++shufflesInRow > options.MaxShufflesInRow)
        {
            result.Reason = "stuck: no pair connects after booster shuffles";
            break;
        }
        ++LevelStatistics::ShuffleCount;
        ++result.BoosterShuffles;
        listener.Print("  no pair connects: shuffle booster");
        // The hint and the selection refer to tiles as they lay before the shuffle, so both are
        // dropped first.
        TileMatchHelper::CancelTip();
        TileMatchHelper::ClearSelectTile();
        board.Reshuffle();
        Settle(board, 0.0);
    }
    // Waits one step longer than the end delay so that the success callback can arrive before it
    // is read below. Runs that broke out of the loop pass through here too.
    Settle(board, BoardView::BoardEndDelay + Step);
    result.Cleared = board.IsGameOver() && listener.Succeeded;
    // A reason set inside the loop is kept; this one covers a board that ended without success.
    if (!result.Cleared && result.Reason.empty())
        result.Reason = "level did not end";
    result.AutoShuffles = LevelStatistics::AutoShuffleCount;
    result.Stars = LevelStatistics::StarCount;
    result.MaxCombo = LevelStatistics::LevelMaxCombo;
    if (options.Out)
    {
        if (!result.Cleared)
            PrintBoard(board, *options.Out);
        *options.Out << ResultLine(level, options, result) << '\n';
    }
    return result;
}

// The reason field is added only when there is one, so the line of a cleared level ends with
// arrange_passes.
std::string ResultLine(const LevelData& level, const PlayOptions& options, const PlayResult& result)
{
    return fmt::format(
        "RESULT level={} seed={} cleared={} tiles={} moves={} auto_shuffles={} booster_shuffles={} "
        "stars={} max_combo={} arrange_passes={}{}",
        level.ID, options.Seed, result.Cleared ? 1 : 0, result.Tiles, result.Moves, result.AutoShuffles,
        result.BoosterShuffles, result.Stars, result.MaxCombo, result.ArrangePasses,
        result.Reason.empty() ? "" : " reason=\"" + result.Reason + "\"");
}
} // namespace LevelSim
