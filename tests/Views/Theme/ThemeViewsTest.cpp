/*
 * Runs the theme screens against a catalogue built for each test and checks both what the widgets
 * show and what the theme manager holds. A test normally starts in HomeThemes, which loads the
 * catalogue, starts the themes and returns the list on the home screen. It then finds a tile by
 * id, taps it and steps frames before reading the result. Themes(), Record() and the file at
 * ThemeData::FilePath() are shared by the screens, so a change made through one list or popup can
 * be checked in another, or by loading the file again.
 */
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "GameData/Config/ThemeStyleConfig.h"
#include "Views/Common/TipView.h"
#include "Views/Main/MainView.h"
#include "Views/Main/ThemeFragment.h"
#include "Views/Theme/ThemeFixture.h"
#include "Views/Theme/ThemeItemView.h"
#include "Views/Theme/ThemeRewardView.h"
#include "Views/Theme/ThemeStyleView.h"
#include "Views/Theme/ThemeTipView.h"
#include "Views/Theme/ThemeView.h"
#include "Views/Theme/ThemeViewComponents.h"

#include <gtest/gtest.h>

namespace
{
using namespace ViewsTest;

// The lookup helpers give null or an empty text when nothing matches, so a test asserts on the
// pointer before it reads widgets through it.
class ThemeViewsTest : public ThemeFixture
{
protected:
    void SetUp() override
    {
        // The base comes up first. The styles are registered here, before a test opens a view,
        // because the sections take their header sprites from them.
        ThemeFixture::SetUp();
        RegisterThemeComponents();
        // The packaged style headers.
        auto asset = Engine::AssetCatalogue::Default().Load("ThemeStyleConfig");
        auto styles = std::make_shared<VornFramework::ThemeStyleConfig>();
        from_json(nlohmann::ordered_json::parse(asset->Text()), *styles);
        // Released only after parsing, because the JSON text is read from the asset itself.
        Engine::AssetCatalogue::Default().Release(asset);
        VornFramework::GameConfig::Instance().RegisterConfig(styles);
    }
    void TearDown() override
    {
        // The probe is static and outlives the test. Without this line the offline test would
        // leave its "no network" answer in place for the next one.
        Vorn::NetworkUtil::SetReachabilityProbe({});
        ThemeFixture::TearDown();
    }

    // The themes started on this catalogue, then the home screen on its theme tab.
    ThemeFragment* HomeThemes(const ThemeConfig& config, int32_t level = 31)
    {
        // The catalogue has to be in place before the themes start on it. The default level of 31
        // is past level 30, where 70003 is won, and short of 70, which 70102 asks for, so one list
        // shows both states.
        UseCatalogue(config);
        StartThemes(level);
        // EXPECT and not ASSERT: gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(PumpDownloads());
        mgr->ShowView<MainView>();
        Step(3, 0.02f);
        MainView* home = Shown<MainView>();
        return home ? home->_themeFragment.Get() : nullptr;
    }

    // Returns the first active slot with this id. Inactive slots are skipped, so an unused slot is
    // never taken for a tile on screen.
    static ThemeItemView* Tile(ThemeFragment* list, int32_t id)
    {
        // Accepts a null list, so the result of HomeThemes can be passed straight in and the
        // failure shows up as a null tile.
        if (list == nullptr)
            return nullptr;
        for (const auto& section : list->Sections())
            for (const auto& slot : section->ItemViews)
                if (slot.Get() && slot->ThemeID() == id && slot->GetGameObject()->ActiveSelf())
                    return slot.Get();
        return nullptr;
    }
    // The frame's interactable flag marks the applied theme. A null tile counts as unframed.
    static bool Framed(ThemeItemView* tile) { return tile && tile->selectableFrame->Interactable(); }
    // The toast on screen, or empty.
    std::string Toast() const
    {
        TipView* tip = Shown<TipView>();
        return tip ? TextOf(tip->_txtContent) : std::string();
    }
    static void TapTile(ThemeItemView* tile)
    {
        // A failed ASSERT leaves this helper but not the calling test, which runs on.
        ASSERT_NE(tile, nullptr);
        tile->OnThemeClick();
        Step(2, 0.02f);
    }
};

TEST_F(ThemeViewsTest, SectionsFollowTheCatalogueAndHideEmptySlots)
{
    ThemeConfig config = ThemeConfig::CheatThemeConfig();
    // Section 1 drops from four themes to three, so its slot with index 3 has nothing to show.
    config.items[1].items.pop_back();
    ThemeFragment* list = HomeThemes(config);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Sections().size(), 4u);
    EXPECT_TRUE(list->HasEnd());
    ThemeStyleView* beach = list->Sections()[1].Get();
    EXPECT_FALSE(beach->ItemViews[3]->GetGameObject()->ActiveSelf()) << "three themes in four slots";
    // Showing the section a second time must not switch the empty slot back on.
    beach->Show();
    EXPECT_FALSE(beach->ItemViews[3]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(beach->TxtTitle), "Beach");
    auto styles = VornFramework::ThemeStyleConfig::Instance();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->StyleReference("style_green"), styles->style_spring) << "any other id shows spring";
    EXPECT_EQ(beach->ImgTopBg->GetSprite(), styles->GetStyle("style_spring"));

    // Locks as the catalogue says.
    ThemeItemView* level = Tile(list, 70102);
    ThemeItemView* coin = Tile(list, 70204);
    ThemeItemView* ad = Tile(list, 70004);
    EXPECT_EQ(TextOf(level->txtLockLevel), "Lv.70");
    // The coin label's parent is checked because that object is switched on and off together with
    // the label.
    EXPECT_TRUE(coin->txtLockCoin->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_EQ(TextOf(coin->txtLockCoin), "200");
    EXPECT_TRUE(ad->objLockAD->ActiveSelf());
    EXPECT_FALSE(Tile(list, 70003)->objLockBom->ActiveSelf()) << "won at level 30";
}

TEST_F(ThemeViewsTest, TheAppliedFrameMovesInBothListsAndATapOnTheAppliedThemeDoesNothing)
{
    ThemeFragment* home = HomeThemes(SampleOnDisk(70003, BackgroundBundle(70003)));
    ASSERT_NE(home, nullptr);
    // The home screen stays alive under this view, so two lists over the same themes can be
    // compared.
    mgr->ShowView<ThemeView>();
    Step(3, 0.02f);
    ThemeView* standAlone = Shown<ThemeView>();
    ASSERT_NE(standAlone, nullptr);
    ThemeFragment* other = standAlone->_themeFragment.Get();
    ASSERT_EQ(other->Sections().size(), 4u);
    EXPECT_TRUE(Framed(Tile(home, 70001)));
    EXPECT_TRUE(Framed(Tile(other, 70001)));

    // 70001 is framed in both lists at this point, so this is a tap on the applied theme.
    TapTile(Tile(other, 70001));
    EXPECT_EQ(Toast(), "") << "the applied theme: no toast";

    TapTile(Tile(other, 70002));
    EXPECT_EQ(Toast(), "Theme applied!");
    // Half a second in five frames, so the change can reach both lists before their frames are
    // read.
    Step(5, 0.1f);
    for (ThemeFragment* list : {home, other})
    {
        EXPECT_FALSE(Framed(Tile(list, 70001)));
        EXPECT_TRUE(Framed(Tile(list, 70002)));
    }
    EXPECT_EQ(Themes().CurrentThemeID(), 70002);
}

// Both lists grow with their sections, so the last one and the closing line can be scrolled into
// view, and both clip what scrolls out under the bars above them.
TEST_F(ThemeViewsTest, BothListsReachTheirLastSectionAndClipAtTheirTop)
{
    ThemeFragment* home = HomeThemes(ThemeConfig::CheatThemeConfig());
    ASSERT_NE(home, nullptr);
    mgr->ShowView<ThemeView>();
    Step(3, 0.02f);
    ThemeView* standAlone = Shown<ThemeView>();
    ASSERT_NE(standAlone, nullptr);
    for (ThemeFragment* list : {home, standAlone->_themeFragment.Get()})
    {
        Engine::RectTransform* content = list->_scrollContent.Get();
        ASSERT_NE(content, nullptr);
        // The closing line is the last child of the content, after the sections.
        const Engine::GameObject* end =
            content->GetGameObject()->GetChild(content->GetGameObject()->ChildCount() - 1);
        // Compares bottom edges in world space with one unit of slack. If the content did not grow
        // with its sections, the line would lie below it and could not be scrolled to.
        EXPECT_GE(end->GetRectTransform()->WorldRect().YMin(), content->WorldRect().YMin() - 1.0f)
            << "the closing line lies inside the scrolled content";
        EXPECT_NE(list->_scroll->GetGameObject()->GetComponent<Engine::RectMask>(), nullptr);
    }
}

TEST_F(ThemeViewsTest, AnUnlockedThemeDownloadsToOneHundredThenASecondTapAppliesIt)
{
    ThemeConfig config = ThemeConfig::CheatThemeConfig();
    // The bundle is served before the config goes to HomeThemes, so the catalogue the themes start
    // on is the one being served.
    Serve(config.items[0].items[2], BackgroundBundle(70003));
    ThemeFragment* list = HomeThemes(config);
    ThemeItemView* tile = Tile(list, 70003);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->objDownload->ActiveSelf());
    TapTile(tile);
    EXPECT_EQ(Toast(), "Downloading the theme...");
    // The progress label's parent takes the place of the download icon while the transfer runs.
    EXPECT_TRUE(tile->txtDownProgress->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_FALSE(tile->objDownload->ActiveSelf());
    ASSERT_TRUE(PumpDownloads());
    // Gives the theme at most 120 frames of 0.02 s, or 2.4 s, to count as downloaded. The limit
    // turns a stalled download into a failed check, not an endless loop.
    for (int frame = 0; frame < 120 && !Themes().IsThemeDownload(70003); ++frame)
        Step(1, 0.02f);
    EXPECT_EQ(TextOf(tile->txtDownProgress), "100%");
    EXPECT_TRUE(Themes().IsThemeDownload(70003));
    EXPECT_FALSE(tile->objDownload->ActiveSelf());
    EXPECT_FALSE(tile->txtDownProgress->GetGameObject()->Parent()->ActiveSelf());

    // The first tap only downloaded the theme; it takes this second one to apply it.
    TapTile(tile);
    Step(5, 0.1f);
    EXPECT_EQ(Themes().CurrentThemeID(), 70003);
    EXPECT_TRUE(Framed(tile));
    // A fresh ThemeData reads the choice back from disk, which shows that it was saved and not
    // just held in memory.
    ThemeData saved;
    saved.LoadData();
    EXPECT_EQ(saved.current_id, 70003);
}

TEST_F(ThemeViewsTest, WithoutInternetAnUnlockedThemeOnlyToastsButALockedOneStillTriesAndOpensItsPopup)
{
    ThemeConfig config = ThemeConfig::CheatThemeConfig();
    Serve(config.items[0].items[2], BackgroundBundle(70003));
    ThemeFragment* list = HomeThemes(config);
    // The server stops only after HomeThemes, which needs its downloads to succeed.
    server->Stop();
    Vorn::NetworkUtil::SetReachabilityProbe([] { return false; });

    TapTile(Tile(list, 70003));
    EXPECT_EQ(Toast(), "No internet connection. Please check your network.");
    EXPECT_FALSE(Themes().GetThemeAsset(70003)->isViewDownloading) << "nothing queued";

    // 70104 is still locked behind coins. Its tap opens the unlock popup and marks the download as
    // running, even though the probe reports no network.
    ThemeItemView* coin = Tile(list, 70104);
    TapTile(coin);
    EXPECT_NE(Shown<ThemeTipView>(), nullptr);
    EXPECT_TRUE(Themes().GetThemeAsset(70104)->isViewDownloading) << "the download is tried anyway";
}

TEST_F(ThemeViewsTest, ACoinUnlockChargesOnceAndOnlyForAThemeItKeeps)
{
    struct Case
    {
        const char* name;
        int32_t coins;
        bool brokenState;
        bool unlocked;
        int32_t left;
    };
    // The price is 100: with 100 coins the unlock leaves 0, with 99 it is refused, and with 500
    // and a failed write all 500 must remain.
    const Case cases[] = {
        {"exactly the price", 100, false, true, 0},
        {"one short", 99, false, false, 99},
        {"the unlock cannot be written", 500, true, false, 500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each round starts from nothing: manager reset, popup closed, saved state deleted and
        // coins set, all before HomeThemes starts the themes again.
        Themes().Reset();
        mgr->CloseView<ThemeTipView>();
        std::filesystem::remove_all(ThemeData::FilePath());
        Record().SetCoin(c.coins);
        ThemeFragment* list = HomeThemes(ThemeConfig::CheatThemeConfig());
        TapTile(Tile(list, 70104));
        ThemeTipView* tip = Shown<ThemeTipView>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(TextOf(tip->_txtCoin), "100");
        if (c.brokenState)
        {
            // A directory at the state file's path makes writing the file fail. It is put there
            // after the popup opens, so that only the unlock meets it.
            std::filesystem::remove(ThemeData::FilePath());
            std::filesystem::create_directories(ThemeData::FilePath());
        }
        // Two clicks with no frame between them: the theme must not be charged twice, and a failed
        // unlock must leave the coins whole both times.
        tip->OnUnlockClick();
        tip->OnUnlockClick();
        Step(3, 0.02f);
        EXPECT_EQ(Record().Coin(), c.left);
        EXPECT_EQ(Themes().IsThemeUnlock(70104), c.unlocked);
        EXPECT_EQ(Themes().GetThemeAsset(70104)->isUnlock, c.unlocked);
        // The directory goes away again, so it cannot block the next state file.
        if (c.brokenState)
            std::filesystem::remove_all(ThemeData::FilePath());
    }
}

TEST_F(ThemeViewsTest, AThemeWonFromAChestFliesInAndCanBeUsedAtOnce)
{
    // The bundle is already on disk, so the reward can be used without a download.
    ThemeFragment* list = HomeThemes(SampleOnDisk(70101, BackgroundBundle(70101)));
    ASSERT_NE(list, nullptr);
    auto data = std::make_shared<ThemeRewardViewData>();
    data->StartPos = {100.0f, 200.0f, 0.0f};
    data->StartScale = {0.45f, 0.45f, 0.45f};
    data->ThemeAsset = Themes().GetThemeAsset(70101);
    mgr->ShowView<ThemeRewardView>(data);
    Step(1, 0.02f);
    ThemeRewardView* reward = Shown<ThemeRewardView>();
    ASSERT_NE(reward, nullptr);
    // Opening the reward view is enough to unlock the theme; nothing has been tapped yet.
    EXPECT_TRUE(Themes().IsThemeUnlock(70101));
    EXPECT_TRUE(Themes().IsThemeDownload(70101));
    EXPECT_TRUE(reward->_btnUse->GetGameObject()->ActiveSelf()) << "its bundle is here";
    EXPECT_FALSE(reward->_objTitle->ActiveSelf());
    // The title stays hidden during the fly-in and is expected after another 1.2 s.
    Step(12, 0.1f);
    EXPECT_TRUE(reward->_objTitle->ActiveSelf());
    Tap(reward->_btnUse);
    Step(5, 0.1f);
    EXPECT_EQ(Themes().CurrentThemeID(), 70101);
    EXPECT_EQ(Shown<ThemeRewardView>(), nullptr);
    // Using the theme from the popup also clears its "new" mark in the list behind.
    EXPECT_FALSE(Tile(list, 70101)->objNewTip->ActiveSelf());
}
} // namespace
