// The chest popup the home screen opens: its texts for each chest, and no data.
#include "Engine/Localisation/Localisation.h"
#include "Engine/UI/Image.h"
#include "GameData/ILUtil.h"
#include "Support/LogCapture.h"
#include "Views/Chest/ChestDetailView.h"
#include "Views/Chest/ChestDetailViewData.h"
#include "Views/LevelDialogFixture.h"

namespace
{
using namespace ViewsTest;
using VornFramework::ILUtil;

// Opens the popup by name through the view manager, with `tables` as the source of its texts, so
// the expected strings come from the JSON in SetUp. `tables` has to stay registered with ILUtil
// for as long as a popup may ask for a text, which is why SetUp registers it after the base set-up
// and TearDown removes it before the base tear-down.
class ChestDetailViewTest : public LevelDialogFixture
{
protected:
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        ASSERT_TRUE(tables.LoadJson(R"({"languages": {"en": {"rtl": false}},
            "terms": {"level": {"en": "Level"}, "chest_level": {"en": "Level Chest"}, "chest_star": {"en": "Star Chest"},
                      "level_chest_detail_desc": {"en": "Win <color={0}>{1}</color> more levels!"},
                      "star_chest_detail_desc": {"en": "Earn stars!"}}})",
                                    "test"));
        ILUtil::SetLocalisation(&tables);
        ILUtil::ChangeLanguage(ILLanguage::English, false);
    }
    void TearDown() override
    {
        // ILUtil was given the address of a fixture member, which is destroyed soon after
        // TearDown, so the pointer is cleared first.
        ILUtil::SetLocalisation(nullptr);
        LevelDialogFixture::TearDown();
    }
    // Waits up to five short frames for the popup, then runs four more before checking again. A
    // popup that closes itself in those frames gives null, just like one that never came up.
    ChestDetailView* Open(std::shared_ptr<ChestDetailViewData> data)
    {
        mgr->ShowViewByName("ChestDetailView", data);
        for (int i = 0; i < 5 && !mgr->IsViewShow<ChestDetailView>(); ++i)
            Step(1, 0.01f);
        Step(4);
        return mgr->IsViewShow<ChestDetailView>() ? mgr->GetView<ChestDetailView>() : nullptr;
    }
    static std::shared_ptr<ChestDetailViewData> Data(EChestType type, int32_t value, int32_t total)
    {
        auto data = std::make_shared<ChestDetailViewData>();
        data->ChestType = type;
        data->SliderValue = value;
        data->SliderTotalValue = total;
        return data;
    }

    Engine::Localisation tables;
    EngineTest::LogCapture log;
};

TEST_F(ChestDetailViewTest, EachChestShowsItsBarTitleAndWhatItTakes)
{
    Record().SetLevel(4);
    struct Case
    {
        EChestType type;
        int32_t value;
        int32_t total;
        const char* title;
        const char* desc;
        const char* bar;
        bool levelPicture;
    };
    // The level text counts what is left: 10 - 3 = 7 goes into {1}, and the view supplies the
    // colour for {0}. The star text has no placeholders and must come out unchanged.
    for (const Case& c : {Case{EChestType::level, 3, 10, "Level Chest", "Win <color=#fed300>7</color> more levels!",
                               "3/10", true},
                          Case{EChestType::star, 120, 500, "Star Chest", "Earn stars!", "120/500", false}})
    {
        ChestDetailView* view = Open(Data(c.type, c.value, c.total));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->_txtTitle), c.title);
        EXPECT_EQ(TextOf(view->_txtDesc), c.desc);
        EXPECT_EQ(TextOf(view->_txtSlider), c.bar);
        // The cast keeps this from being an integer division, which would give 0 for both cases
        // instead of 0.3 and 0.24.
        EXPECT_NEAR(view->_imgSliderFill->FillAmount(), static_cast<float>(c.value) / c.total, 1e-4);
        EXPECT_EQ(TextOf(view->_txtPlayBtn), "Level 4");
        EXPECT_EQ(view->_imgChest->GetOverrideSprite() != nullptr, c.levelPicture);
        // The popup has to be gone before the next case, or Open would find the old one still
        // showing.
        Tap(view->_btnClose);
        Step(5);
        EXPECT_FALSE(mgr->IsViewShow<ChestDetailView>());
    }
}

TEST_F(ChestDetailViewTest, WithoutItsDataThePopupLogsAndCloses)
{
    mgr->ShowViewByName("ChestDetailView");
    Step(10);
    EXPECT_TRUE(log.Contains("viewData is null"));
    EXPECT_FALSE(mgr->IsViewShow<ChestDetailView>());
}
} // namespace
