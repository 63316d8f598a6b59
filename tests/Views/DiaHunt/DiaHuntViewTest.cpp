/*
 * Tests the hunt popup and the level end's hunt label against an OpenDiaHunt installed as the
 * running event. A test changes that object's rows, remaining time or entries through _hunt, then
 * opens the popup or refreshes the label and reads back what is drawn. The changes have to come
 * before the view is opened or refreshed where the first drawing is under test. The countdown test
 * instead changes the time left while the popup is open, to see it react.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Support/LogCapture.h"
#include "Views/DiaHunt/DiaGiftItem.h"
#include "Views/DiaHunt/DiaHuntLabel.h"
#include "Views/DiaHunt/DiaHuntView.h"
#include "Views/Level/LevelEndView.h"
#include "Views/LevelDialogFixture.h"
#include "Views/OpenDiaHunt.h"
#include "Vorn.Runtime/Log/Log.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/Event/GameEvent.h"

#include <gtest/gtest.h>

namespace
{
using namespace ViewsTest;

class DiaHuntViewTest : public LevelDialogFixture
{
protected:
    // The raw pointer is taken before the move, since hunt is null afterwards. Install takes over
    // ownership, so _hunt is only a borrowed view of the installed event and must not be deleted
    // here.
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        Vorn::Log::SetLogLevel(Vorn::LogLevel::Info);
        auto hunt = std::make_unique<OpenDiaHunt>();
        _hunt = hunt.get();
        DiaHuntEvent::Install(std::move(hunt));
    }
    // Shows the popup with the given entry and returns it, or null if there is none, so callers
    // assert on the result first.
    DiaHuntView* Open(DiaHuntItemData shown)
    {
        auto data = std::make_shared<DiaHuntViewData>();
        data->ItemData = shown;
        // A popup left open by an earlier case is closed and given five frames to go, so the new
        // data arrives through a fresh opening.
        if (DiaHuntView* open = mgr->GetView<DiaHuntView>(); open && open->IsActived())
        {
            open->CloseSelf();
            Step(5);
        }
        mgr->ShowView<DiaHuntView>(data);
        // Waits at most ten frames for the popup to show, and stops early once it does; the five
        // frames after that let it lay itself out.
        for (int i = 0; i < 10 && !mgr->IsViewShow<DiaHuntView>(); ++i)
            Step();
        Step(5);
        return mgr->GetView<DiaHuntView>();
    }
    OpenDiaHunt* _hunt = nullptr;
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

// Counts refresh events for as long as it lives. The event manager holds its address, so the
// destructor has to take the listener off before the object goes out of scope.
struct RefreshCount
{
    int count = 0;
    RefreshCount() { VornFramework::EventMgr::Instance().AddListener(this, &RefreshCount::On); }
    ~RefreshCount() { VornFramework::EventMgr::Instance().RemoveListener(this, &RefreshCount::On); }
    void On(const EventDiamondHuntRefresh&) { ++count; }
};

TEST_F(DiaHuntViewTest, GiftBagsSitAtTheirThresholdsClosedUntilReachedAndExtraRowsAreNotDrawn)
{
    struct Case
    {
        const char* name;
        std::vector<DiaHuntReward> rows;
        int32_t count;
        // Expected place of each drawn bag as a share of the slider's width: its threshold divided
        // by the last row's. Rows 10 and 40 give 10/40 = 0.25 and 40/40 = 1.
        std::vector<float> fractions;
        // Whether each drawn bag still shows the closed picture. Reaching the threshold exactly
        // opens it: a count of 10 against rows 10 and 40 gives false, true.
        std::vector<bool> closed;
    };
    // A copy, because each case overwrites _hunt->rows and the default ladder has to survive that.
    const std::vector<DiaHuntReward> ladder = _hunt->rows;
    const Case cases[] = {
        {"defaults at 0", ladder, 0, {0.2f, 0.5f, 1.0f}, {true, true, true}},
        {"defaults at 50", ladder, 50, {0.2f, 0.5f, 1.0f}, {false, false, true}},
        {"two rows", {{10, "90001,1"}, {40, "90001,2"}}, 10, {0.25f, 1.0f}, {false, true}},
        {"more rows than bags", {{10, "90001,1"}, {20, "90001,1"}, {30, "90001,1"}, {40, "90001,1"}}, 0,
         {0.25f, 0.5f, 0.75f}, {true, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        _hunt->rows = c.rows;
        DiaHuntView* view = Open({c.count, DiaHuntItemType::clover});
        ASSERT_NE(view, nullptr);
        const float width = view->_rectSlider->Size().x;
        size_t shown = 0;
        // One index serves the bags and the expected values, so the bags in use must be the first
        // ones in the list; the unused ones are inactive and skipped.
        for (size_t i = 0; i < view->_diaGifts.size(); ++i)
        {
            DiaGiftItem* gift = view->_diaGifts[i].Get();
            if (!gift->GetGameObject()->ActiveSelf())
                continue;
            ++shown;
            EXPECT_NEAR(gift->_rect->AnchoredPosition().x, c.fractions[i] * width, 0.01f) << i;
            EXPECT_EQ(gift->_imgBag->GetSprite() == view->_bagClose, c.closed[i]) << i;
        }
        EXPECT_EQ(shown, c.fractions.size());
        // The scale runs to the last row even when that row gets no bag: with rows up to 40 and
        // three bags, the third stands at 30/40 = 0.75, not at the end.
        EXPECT_FLOAT_EQ(view->_slider->Value(), static_cast<float>(c.count) / c.rows.back().num);
    }
    EXPECT_TRUE(log.Contains("the rows above are not drawn"));
}

TEST_F(DiaHuntViewTest, TheTypeTextsFollowTheShownEntry)
{
    DiaHuntView* view = Open({0, DiaHuntItemType::feather});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->_txtTitle), VornFramework::ILUtil::Translate("feather_title"));
    view = Open({0, DiaHuntItemType::clover});
    EXPECT_EQ(TextOf(view->_txtDesc), VornFramework::ILUtil::Translate("clover_desc"));
}

TEST_F(DiaHuntViewTest, APeriodRunningOutClosesThePopupAndTellsTheHomeScreen)
{
    // Listening starts before the popup opens, so the single refresh expected below covers the
    // opening as well as the period's end.
    RefreshCount refreshes;
    _hunt->remain = 2;
    DiaHuntView* view = Open({0, DiaHuntItemType::clover});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CountdownInterval(), 1);
    // The time runs out under the open popup. The countdown ticks once a second, so the 1.2 s
    // stepped next hold at least one tick that can notice it.
    _hunt->remain = -1;
    Step(12, 0.1f);
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_GE(_hunt->checks, 1);
    Step(5);
    EXPECT_FALSE(mgr->IsViewShow<DiaHuntView>());
}

// The level end's labels, taken from its template.
class DiaHuntLabelTest : public DiaHuntViewTest
{
protected:
    // Loads the level end screen without showing it and borrows its first label. Null means that
    // the template has not loaded or holds no labels.
    DiaHuntLabel* Label()
    {
        mgr->LoadView<LevelEndView>();
        Step(5);
        LevelEndView* end = mgr->GetView<LevelEndView>();
        return end && !end->_diaHuntLabels.empty() ? end->_diaHuntLabels[0].Get() : nullptr;
    }
};

TEST_F(DiaHuntLabelTest, ALabelCountsInThePairAndReachesItsThreshold)
{
    struct Case
    {
        int32_t before;
        const char* shownBefore;
        const char* shownAfter;
        bool stage;
    };
    // Two items are added to each count. 0 becomes 2 of 20 and reaches nothing; 18 becomes 20 and
    // 98 becomes 100, which meet their thresholds exactly. The text then still shows the threshold
    // just met, such as 20/20.
    for (const Case c : {Case{0, "0/20", "2/20", false}, Case{18, "18/20", "20/20", true}, Case{98, "98/100", "100/100", true}})
    {
        SCOPED_TRACE(c.before);
        _hunt->entries = {{c.before, DiaHuntItemType::clover}};
        DiaHuntLabel* label = Label();
        ASSERT_NE(label, nullptr);
        label->ShowRefresh(_hunt->entries[0]);
        ASSERT_TRUE(label->IsShown());
        EXPECT_EQ(TextOf(label->_txtProgress), c.shownBefore);
        bool done = false;
        // Collect starts the badge's flight and returns, so the text must still be the old one on
        // the next line; the callback and the new count are due within the second stepped after
        // it.
        label->Collect(2, [&] { done = true; });
        EXPECT_EQ(TextOf(label->_txtProgress), c.shownBefore) << "counted in when the badge lands";
        Step(10, 0.1f);
        EXPECT_TRUE(done);
        EXPECT_EQ(TextOf(label->_txtProgress), c.shownAfter);
        EXPECT_EQ(label->IsCanGetCurrentStageReward(), c.stage);
        if (c.stage)
        {
            EXPECT_EQ(label->GetCurrentStageReward(), _hunt->GetRewards(label->GetNextHuntNum()));
        }
    }
    // At the top the label hides on its next refresh.
    _hunt->entries = {{100, DiaHuntItemType::clover}, {40, DiaHuntItemType::feather}};
    // 100 is the last threshold, so there is nothing left to count towards. The label hides
    // although a second entry, at 40, is still in the list.
    DiaHuntLabel* label = Label();
    label->ShowRefresh(_hunt->entries[0]);
    EXPECT_FALSE(label->IsShown());
}
} // namespace
