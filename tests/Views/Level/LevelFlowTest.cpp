// The level flow around the board: the back key's choices, starts that cannot happen, a start
// without a curtain, and what the screen does with data it cannot use.
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "TileGamePlay/TileInfo.h"
#include "Views/Level/LevelFixture.h"
#include "Views/Level/LevelQuitView.h"
#include "Views/Level/LevelViewData.h"

namespace
{
using namespace LevelTest;

class LevelFlowTest : public LevelFixture
{
protected:
    void TearDown() override
    {
        // The handlers installed by the tests capture their locals by reference, so the hook is
        // emptied before the fixture shuts the level down. Left in place, a later back key could
        // call into a test body that has already returned.
        LevelView::SetMessageBox({});
        LevelFixture::TearDown();
    }
};

TEST_F(LevelFlowTest, TheBackKeyAsksWhatLeavingWouldCost)
{
    struct Case
    {
        const char* name;
        bool earnStars;
        // Picks the leaving answer in whichever dialog comes up: the claim callback of the message
        // box or the restart-and-quit button of the quit dialog.
        bool confirm;
        bool messageBoxAsked;
        bool quitDialogShown;
        bool stillPlaying;
    };
    const Case cases[] = {
        // Nothing to lose: the message box asks; no keeps playing, yes leaves.
        {"no stars, stay", false, false, true, false, true},
        {"no stars, leave", false, true, true, false, false},
        // Stars earned: the quit dialog asks instead.
        {"stars, stay", true, false, false, true, true},
        {"stars, leave", true, true, false, true, false},
    };
    // Every case starts level 3 afresh, because a case that leaves has ended the level the next
    // one needs.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartLevel(3));
        if (c.earnStars)
        {
            // Clearing one pair is enough to earn stars, which moves the back key from the message
            // box to the quit dialog.
            auto [a, b] = ConnectablePair();
            Tap(a);
            Tap(b);
        }
        // Stays empty unless the box is called, so the one comparison below checks both that the
        // question came up and its exact wording.
        std::string asked;
        LevelView::SetMessageBox(
            [&](const std::string& text, std::function<void()> claim, std::function<void()> dismiss)
            {
                asked = text;
                (c.confirm ? claim : dismiss)();
                return true;
            });
        // The log keeps growing over the cases, so the end lines are counted before the key and
        // compared afterwards. Without this, the exit logged by "no stars, leave" would also count
        // for "stars, stay".
        const size_t ends = log.CountContaining("Level End Success::Level:3");
        Engine::Input::InjectKey(Engine::EKeyCode::Escape);
        Step(2);
        EXPECT_EQ(asked == "Leave this level? Your progress on this board will be lost.", c.messageBoxAsked);
        auto* quit = VornFramework::UIModule::GameViewMgr::Instance()->GetView<LevelQuitView>();
        // The manager may have no such view yet, or still hold one that an earlier case closed, so
        // both the pointer and the active flag are tested.
        const bool quitShown = quit && quit->IsActived();
        EXPECT_EQ(quitShown, c.quitDialogShown);
        if (quitShown)
        {
            EXPECT_FALSE(LevelView::IsLevelRuning);
            c.confirm ? quit->OnRestartAndQuitClick() : quit->OnContinueClick();
            Step(30);
        }
        // Still playing takes all three: a running clock, a level view, and a controller that is
        // still on level 3.
        EXPECT_EQ(LevelView::IsLevelRuning && View() && LevelController::Instance().Level == 3,
                  c.stillPlaying);
        // Leaving reports the level's end as an exit.
        EXPECT_EQ(log.CountContaining("Level End Success::Level:3") > ends, !c.stillPlaying);
    }
}

TEST_F(LevelFlowTest, TheBackKeyOnAnEmptyBoardDoesNothing)
{
    ASSERT_TRUE(StartLevel(3));
    Board().RemoveAllTile();
    bool asked = false;
    // The assignment is also the return value, so a single expression records the call and answers
    // true.
    LevelView::SetMessageBox([&](const std::string&, std::function<void()>, std::function<void()>)
                             { return asked = true; });
    Engine::Input::InjectKey(Engine::EKeyCode::Escape);
    Step(2);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(LevelView::IsLevelRuning);
}

TEST_F(LevelFlowTest, ALevelNoStyleCanDrawDoesNotStart)
{
    ASSERT_TRUE(StartLevel(3));
    auto record = VornFramework::MainLevelConfig::Instance()->LoadLevelData(3);
    ASSERT_TRUE(record);
    // Raises the record's picture count above what any style can supply. The level already on the
    // board needs 5, so the last check can tell the two apart.
    record->TileTypeNum = 40;
    bool loaded = false;
    // The refusal shows in two ways: the call returns false at once, and the callback stays
    // uncalled even after the extra steps, which would catch a late call.
    EXPECT_FALSE(LevelController::Instance().InitLevel(VornFramework::ELevelType::main, 3, record,
                                                       [&] { loaded = true; }));
    Step(5);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(log.CountContaining("no picture style holds 40 pictures"), 1u);
    // Comparing the whole list also proves that exactly one toast was raised.
    EXPECT_EQ(toasts, std::vector<std::string>{"You've cleared every level! New ones are coming soon."});
    // The level being played goes on.
    EXPECT_EQ(View()->Board().BoardData().TileTypeNum, 5);
}

// With no curtain to open, the loader slides the level in itself.
TEST_F(LevelFlowTest, APlayWithoutACurtainStillSlidesTheLevelIn)
{
    VornFramework::MainLevelHooks::SetCurtain({}, {}, {});
    VornFramework::MainLevelConfig::Instance()->PlayLevel(3, {});
    // The level number alone would not show that play has begun, so the wait also needs the
    // running flag. It gives up after 180 steps.
    ASSERT_TRUE(
        StepUntil([] { return LevelController::Instance().Level == 3 && LevelView::IsLevelRuning; }, 180));
    EXPECT_EQ(Player().CurrentLevel(), 3);
}

TEST_F(LevelFlowTest, APictureIdWithoutASpriteShowsTheTemplatePicture)
{
    ASSERT_TRUE(StartBareLevelOne());
    // An entry begins with the two board coordinates and the picture id. Id 99 has no sprite,
    // while id 3 has one and serves as the control on the same board.
    Board().InsertTile({{1, 1, 99, false}, {2, 1, 3, false}});
    TileView* missing = ViewOf(Board().GetBlock(1, 1)->BindTile);
    TileView* present = ViewOf(Board().GetBlock(2, 1)->BindTile);
    ASSERT_TRUE(missing && present);
    // With no override set, the image falls back to the sprite of its template, which is what the
    // next line reads.
    EXPECT_EQ(missing->_imgTile->GetOverrideSprite(), nullptr);
    EXPECT_EQ(missing->_imgTile->ActiveSprite()->Reference(), "level_icons/unknown");
    ASSERT_NE(present->_imgTile->GetOverrideSprite(), nullptr);
    EXPECT_EQ(present->_imgTile->GetOverrideSprite()->Name(), "3");
}

TEST_F(LevelFlowTest, WrongViewDataIsLoggedAndTheLevelKept)
{
    ASSERT_TRUE(StartLevel(3));
    auto* mgr = VornFramework::UIModule::GameViewMgr::Instance();
    // The base ViewData carries no level, so the view can only log it and stay with what it was
    // showing, here level 3.
    mgr->ShowView<LevelView>(std::make_shared<VornFramework::UIModule::ViewData>());
    Step(2);
    EXPECT_EQ(log.CountContaining("shown without level data"), 1u);
    EXPECT_EQ(View()->CurrentViewData()->LevelData.ID, 3);
}

// The change-picture booster flips every tile to another style's picture of the same id.
TEST_F(LevelFlowTest, ChangePictureFlipsTheTilesToAnotherStyle)
{
    ASSERT_TRUE(StartLevel(3));
    // Exactly one booster is given, so a count of 0 afterwards shows that the tap used it up.
    SetItem(RefillID, 1);
    const auto before = LevelController::Instance().TileCategory;
    // The tile is chosen before the flip and looked at again after it: the tile object and its id
    // stay, and its sprite must follow the new style.
    TileInstance* tile = ConnectablePair().first;
    Tap(View()->_propBtnRefill.Get());
    StepSeconds(0.5f);
    const auto after = LevelController::Instance().TileCategory;
    EXPECT_NE(after, before);
    EXPECT_EQ(Item(RefillID), 0);
    // Checked first because two null sprites would compare equal below and hide a missing picture.
    ASSERT_NE(ViewOf(tile)->_imgTile->GetOverrideSprite(), nullptr);
    EXPECT_EQ(ViewOf(tile)->_imgTile->GetOverrideSprite(),
              LevelController::Instance().GetSprite(tile->TileID));
    // A scale back at 1 shows that the flip has ended and did not leave the tile part-way through
    // its turn.
    EXPECT_FLOAT_EQ(ViewOf(tile)->_imgTile->GetTransform()->LocalScale().x, 1.0f);
}
} // namespace
