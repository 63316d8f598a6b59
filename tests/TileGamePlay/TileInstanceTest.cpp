/*
 * Drives tiles through fakes: a pool that hands out recording views, and blocks for the tiles to
 * attach to. A view test wires a TileContext, attaches the tile to a block and then calls
 * CreateView, which is also where the tile starts listening to the event manager. Events raised
 * there come back as counters and values on the fake view, which the assertions read. The event
 * manager is one shared instance, so a tile has to leave it by RemoveListener, Remove or its own
 * destruction.
 */
#include "TileGamePlay/BlockInstance.h"
#include "TileGamePlay/DelayScheduler.h"
#include "TileGamePlay/DiamondHuntTileGenerator.h"
#include "TileGamePlay/DiamondHuntTileInstance.h"
#include "TileGamePlay/ITileView.h"
#include "TileGamePlay/RocketTileGenerator.h"
#include "TileGamePlay/TileGenerator.h"
#include "VornFramework/Event/EventMgr.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TileGamePlay;
using VornFramework::EventMgr;

namespace
{
// Draws nothing and records what the tile asked of it, so a test can read the effect of an event
// afterwards.
class FakeTileView : public ITileView
{
public:
    void Init(TileInstance&) override {}
    void SetSelect(bool) override {}
    void ShowTip() override {}
    void CancelTip() override {}
    void MoveToTargetBlock(const BlockInstance& block, float time) override
    {
        MovedTo = block.Index;
        MoveTime = time;
    }
    void ChangeTileStyle() override { ++StyleChanges; }
    void SetMaskActive(bool active) override { Masked = active; }
    bool IsActive() const override { return Active; }
    void ReturnToPool() override { ++Returned; }

    // No block has index -1, so "never moved" stays distinct from a move to block 0.
    int MovedTo = -1;
    float MoveTime = 0;
    int StyleChanges = 0;
    bool Masked = false;
    // Set to false by a test to play a view that is already switched off when its tile is removed.
    bool Active = true;
    int Returned = 0;
};

// Owns each view by unique_ptr, so the raw pointers given to tiles stay valid when Views grows,
// and a view can still be read after its tile has returned it.
class FakePool : public ITileViewPool
{
public:
    ITileView* Spawn(std::string_view name, TileInstance&) override
    {
        Names.emplace_back(name);
        Views.push_back(std::make_unique<FakeTileView>());
        return Views.back().get();
    }
    std::vector<std::string> Names;
    std::vector<std::unique_ptr<FakeTileView>> Views;
};
} // namespace

TEST(TileInstanceTest, GeneratorsMakeTheirKind)
{
    BlockInstance block(14, {3, 4});
    TileGenerator normal(7, 2);
    auto tile = normal.GenerateTile(&block);
    EXPECT_EQ(tile->TileID, 7);
    EXPECT_EQ(tile->ToString(), "[x:3,y:4]");
    EXPECT_EQ(block.BindTile, tile.get());
    EXPECT_EQ(block.State, BlockState::Tile);
    // Making a tile uses one up: the count given as 2 now reads 1.
    EXPECT_EQ(normal.TileNum, 1);

    TileGenerator empty;
    auto extra = empty.GenerateTile(&block);
    // The count is not held at zero: after this one tile it reads -1.
    EXPECT_EQ(empty.TileNum, -1);

    RocketTileGenerator rockets(4);
    EXPECT_EQ(rockets.GenerateTile(&block)->TileID, 1000);
    DiamondHuntTileGenerator gifts(2, DiaHuntItemType::feather, "red");
    auto gift = gifts.GenerateTile(&block);
    EXPECT_EQ(gift->TileID, 90106);
    EXPECT_EQ(dynamic_cast<DiamondHuntTileInstance&>(*gift).SpineSkin, "red");
    // The id follows the item type: feather gave 90106 above, clover gives 90104, and end stands
    // for no item and gives -1.
    EXPECT_EQ(DiamondHuntTileGenerator(2, DiaHuntItemType::clover, "blue").TileID, 90104);
    EXPECT_EQ(DiamondHuntTileGenerator(2, DiaHuntItemType::end, "blue").TileID, -1);
}

TEST(TileInstanceTest, ListenersFollowTheFlagsAtViewCreation)
{
    FakePool pool;
    TileContext context{&pool, nullptr};
    BlockInstance a(0, {0, 0});
    BlockInstance b(1, {1, 0});
    TileInstance tile;
    tile.SetContext(&context);
    tile.Attach(&a);
    RocketTileInstance rocket;
    rocket.SetContext(&context);
    rocket.Attach(&b);
    // A rocket ignores the request, as the getter shows on the next line.
    rocket.SetIsCanRefill(true);
    EXPECT_FALSE(rocket.IsCanRefill());
    tile.CreateView();
    rocket.CreateView();
    EXPECT_EQ(pool.Names, (std::vector<std::string>{"TileView", "TileView_Rocket"}));

    // A later flag change keeps the subscription: the tile still glides.
    tile.SetIsCanShuffle(false);
    // Gives the glide a new target: block b has index 1, which is what MovedTo must show.
    tile.Attach(&b);
    EventMgr::Instance().Raise(EventShuffle{});
    EXPECT_EQ(pool.Views[0]->MovedTo, 1);
    EXPECT_FLOAT_EQ(pool.Views[0]->MoveTime, 0.3f);

    EventMgr::Instance().Raise(EventChangeTileStyle{});
    EXPECT_EQ(pool.Views[0]->StyleChanges, 1);
    EXPECT_EQ(pool.Views[1]->StyleChanges, 0); // rockets keep their picture

    // Switched off by hand first, to show that the end of the mask makes even this tile clickable
    // again.
    tile.SetTileClickable(false);
    EventMgr::Instance().Raise(EventTileMaskActive(true));
    EXPECT_TRUE(pool.Views[1]->Masked);
    EventMgr::Instance().Raise(EventTileMaskActive(false));
    EXPECT_TRUE(tile.IsCanClick());
    EXPECT_TRUE(rocket.IsCanClick());

    tile.RemoveListener();
    rocket.RemoveListener();
}

TEST(TileInstanceTest, RemoveMarksTheCellAndReturnsTheView)
{
    FakePool pool;
    TileContext context{&pool, nullptr};
    BlockInstance block(0, {0, 0});
    TileInstance tile;
    tile.SetContext(&context);
    tile.Attach(&block);
    tile.CreateView();
    pool.Views[0]->Active = false;
    bool called = false;
    tile.Remove([&] { called = true; });
    // The scheduler is null here, so the callback has to run inside Remove itself.
    EXPECT_TRUE(called);
    EXPECT_EQ(block.State, BlockState::Match);
    // Remove leaves the tile bound to its cell; only UnAttach below clears both sides.
    EXPECT_EQ(block.BindTile, &tile);
    EXPECT_EQ(pool.Views[0]->Returned, 0); // an inactive view stays out of the pool
    // No longer listening.
    EventMgr::Instance().Raise(EventShuffle{});
    EXPECT_EQ(pool.Views[0]->MovedTo, -1);
    tile.UnAttach();
    EXPECT_EQ(block.State, BlockState::None);
    EXPECT_EQ(tile.AttachBlock, nullptr);
}

TEST(TileInstanceTest, GiftBoxWaitsForItsOpening)
{
    DelayScheduler scheduler;
    // With a null pool CreateView must cope without a view; the scheduler alone drives the wait.
    TileContext context{nullptr, &scheduler};
    BlockInstance block(0, {0, 0});
    DiamondHuntTileInstance gift;
    gift.SetContext(&context);
    gift.Attach(&block);
    gift.CreateView();
    bool called = false;
    gift.Remove([&] { called = true; });
    EXPECT_EQ(block.State, BlockState::Match);
    // The steps add up to 0.41, so the callback falls due after 0.39 and no later than 0.41.
    scheduler.Advance(0.39);
    EXPECT_FALSE(called);
    scheduler.Advance(0.02);
    EXPECT_TRUE(called);
}

// Has no assertion: it passes if the events do not reach the destroyed tile. The tile also has
// neither context nor block, so CreateView must work without them.
TEST(TileInstanceTest, DroppedTileHearsNothing)
{
    auto tile = std::make_unique<TileInstance>();
    tile->CreateView();
    tile.reset();
    EventMgr::Instance().Raise(EventShuffle{});
    EventMgr::Instance().Raise(EventTileMaskActive(false));
}
