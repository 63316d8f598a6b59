// The booster buttons on a running level: how the next use is paid for, what each payment takes,
// and that nothing is charged when the booster cannot act.
#include "TileGamePlay/TileInfo.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/TileStylesConfig.h"

namespace
{
using namespace LevelTest;
using State = PropButton::PropButtonState;

class PropButtonTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        ASSERT_TRUE(StartLevel(3));
    }
    static PropButton* Shuffle() { return View()->_propBtnShuffle.Get(); }
    static PropButton* Hint() { return View()->_propBtnHint.Get(); }
    static PropButton* Refill() { return View()->_propBtnRefill.Get(); }
    // Lets a shuffle's glide end.
    static void Settle() { StepSeconds(0.5f); }
};

TEST_F(PropButtonTest, TheStateFollowsTheStockAndTheCoinsWithoutATap)
{
    struct Case
    {
        int32_t owned;
        int32_t coins;
        State state;
    };
    // Shuffle costs 25 coins.
    const Case cases[] = {
        {2, 0, State::prop}, {0, 25, State::coin}, {0, 24, State::ad}, {0, 500, State::coin}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.owned << " owned, " << c.coins << " coins");
        SetItem(ShuffleID, c.owned);
        SetItem(CoinID, c.coins);
        ASSERT_EQ(Item(ShuffleID), c.owned);
        EXPECT_EQ(Shuffle()->State(), c.state);
        EXPECT_EQ(Shuffle()->_transProp->ActiveSelf(), c.state == State::prop);
        EXPECT_EQ(Shuffle()->_transCoin->ActiveSelf(), c.state == State::coin);
        EXPECT_EQ(Shuffle()->_transAD->ActiveSelf(), c.state == State::ad);
    }
}

// Done: level 3 uses both owned shuffles, then buys a third: 25 coins, the stock untouched.
TEST_F(PropButtonTest, OwnedShufflesAreSpentFirstThenOneIsBoughtAndUsedAtOnce)
{
    SetItem(ShuffleID, 2);
    SetItem(CoinID, 100);
    EventCount<EventPropUse> uses;
    struct Use
    {
        int32_t stock;
        int32_t coins;
        State stateAfter;
    };
    const Use expected[] = {{1, 100, State::prop}, {0, 100, State::coin}, {0, 75, State::coin}};
    int index = 0;
    for (const Use& use : expected)
    {
        SCOPED_TRACE(index++);
        Tap(Shuffle());
        Settle();
        EXPECT_EQ(Item(ShuffleID), use.stock);
        EXPECT_EQ(Item(CoinID), use.coins);
        EXPECT_EQ(Shuffle()->State(), use.stateAfter);
        EXPECT_EQ(uses.count, index);
        EXPECT_EQ(uses.last.Prop, ShuffleID);
    }
    EXPECT_EQ(LevelStatistics::ShuffleCount, 3);
    // Only the bought one is reported as earned with coins (and spent at once).
    EXPECT_EQ(log.CountContaining("EarnCurrency [shuffle]:1  ways: IGC"), 1u);
}

// A booster that cannot act now is not paid for: no stock, no coins, no report.
TEST_F(PropButtonTest, ABoosterThatCannotActChargesNothing)
{
    SetItem(HintID, 2);
    SetItem(ShuffleID, 2);
    SetItem(RefillID, 2);
    EventCount<EventPropUse> uses;

    // A hint already showing.
    Tap(Hint());
    ASSERT_TRUE(TileMatchHelper::IsTiping);
    Tap(Hint());
    EXPECT_EQ(Item(HintID), 1);

    // A shuffle tapped while the last one still glides.
    Tap(Shuffle());
    Tap(Shuffle());
    EXPECT_EQ(Item(ShuffleID), 1);
    Settle();

    // No other picture style fits the board.
    auto styles = std::make_shared<TileGamePlay::TileStylesConfig>();
    styles->Datas.push_back(LevelController::Instance().TileStyleItem);
    LevelController::Instance().StylesConfig = styles;
    Tap(Refill());
    EXPECT_EQ(Item(RefillID), 2);
    EXPECT_EQ(log.CountContaining("提示没有可更换贴图"), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"No other picture set fits this board right now."});
    EXPECT_EQ(uses.count, 2);
}

TEST_F(PropButtonTest, AHintWithNoPairToJoinShowsTheToastAndChargesNothing)
{
    // One tile of a picture has no partner: the board has nothing to hint.
    ASSERT_TRUE(StartBareLevelOne());
    Board().InsertTile({{2, 2, 10, false}});
    SetItem(HintID, 1);
    Tap(Hint());
    EXPECT_EQ(Item(HintID), 1);
    EXPECT_FALSE(TileMatchHelper::IsTiping);
    EXPECT_EQ(toasts, std::vector<std::string>{"No pair can be joined right now. Try a shuffle!"});
    EXPECT_EQ(LevelStatistics::HintCount, 0);
}
} // namespace
