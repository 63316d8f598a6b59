// The rating prompt on screen: what a showing remembers, the star rows in both reading
// directions, the feedback form and the thank-you panel.
#include "Features/Rate/RateView.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Features/Rate/RateCheat.h"
#include "Features/Rate/RateData.h"
#include "Features/Rate/RateManager.h"
#include "Features/Rate/RateStar.h"
#include "Features/Rate/RateViewComponents.h"
#include "GameData/ILUtil.h"
#include "Support/RecordedLinks.h"
#include "Views/Chest/ChestProgressView.h"
#include "Views/LevelDialogFixture.h"

namespace
{
using namespace ViewsTest;

using VornFramework::ILUtil;

// Opens the rating prompt through RateManager, taps its buttons and reads the outcome from the
// view's panels, the saved RateData and the links that were opened. Open drives frames until the
// view shows, so tests work on a finished layout; Visible and Lit turn panels and star rows into
// plain values to compare. Stars count from the side where reading starts, which is why the same
// button means different ratings in English and Arabic. RateManager is shared between tests, so
// SetUp resets it together with the saved preferences.
class RateViewTest : public LevelDialogFixture
{
protected:
    void SetUp() override
    {
        LevelDialogFixture::SetUp();
        RegisterRateComponents();
        RateView::InstallHooks();
        // The rtl flags decide the reading direction the tests switch between, and the title is
        // the text the mail test expects in its subject.
        ASSERT_TRUE(tables.LoadJson(R"({"languages": {"en": {"rtl": false}, "ar": {"rtl": true}},
            "terms": {"rate/mail_title": {"en": "Feedback", "ar": "Feedback"}}})",
                                    "test"));
        ILUtil::SetLocalisation(&tables);
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        RateManager::Instance().ResetForNewRun();
        Prefs().DeleteAll();
    }
    void TearDown() override
    {
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        // The table is a member of this fixture, so the pointer to it must be cleared before the
        // fixture is destroyed.
        ILUtil::SetLocalisation(nullptr);
        RateManager::Instance().SetShowRateViewHook(nullptr);
        ChestProgressView::SetRatePrompt(nullptr);
        LevelDialogFixture::TearDown();
    }

    RateView* Open()
    {
        // The view does not have to appear at once: up to five short steps are allowed for it. The
        // result is null if it never shows, so callers assert on it before use.
        RateManager::Instance().ShowRateView();
        for (int i = 0; i < 5 && !mgr->IsViewShow<RateView>(); ++i)
            Step(1, 0.01f);
        Step(4, 0.1f); // the open animation
        return mgr->IsViewShow<RateView>() ? mgr->GetView<RateView>() : nullptr;
    }
    static bool Visible(const Engine::Handle<Engine::GameObject>& object)
    {
        // Tests the whole parent chain, so a part that is itself switched on still counts as
        // hidden under a hidden panel. An empty handle counts as hidden too.
        return object && object->ActiveInHierarchy();
    }
    // Which stars of a row are lit, in template order ("11100").
    static std::string Lit(const RateStar* row)
    {
        // A star is lit when its image has an override sprite. Characters follow button order, not
        // reading order, so one star reads "10000" in English and "00001" in Arabic.
        std::string lit;
        for (const auto& button : row->BtnStars)
            lit += button->GetGameObject()->GetComponent<Engine::Image>()->GetOverrideSprite() ? '1' : '0';
        return lit;
    }

    Engine::Localisation tables;
};

TEST_F(RateViewTest, AShowingIsRememberedAndStartsOnTheStarRow)
{
    RateView* view = Open();
    ASSERT_NE(view, nullptr);
    const RateData& data = RateManager::Instance().GetRateData();
    EXPECT_TRUE(data.HasShowRate());
    EXPECT_GT(data.LastPopRateTime(), 0);
    EXPECT_EQ(CountEvent("rate_imp"), 1);
    EXPECT_TRUE(Visible(view->_panelRate));
    EXPECT_TRUE(Visible(view->_partStar));
    EXPECT_FALSE(Visible(view->_partFeedback));
    EXPECT_FALSE(Visible(view->_panelThank));
    EXPECT_EQ(Lit(view->_rateStarTop.Get()), "00000");
    const Engine::RectTransform* close = view->_rectClose.Get();
    // Anchored to the top right corner, 52 units inwards and 52 down; the right-to-left test
    // expects the mirror image.
    EXPECT_EQ(close->AnchorMin(), (Engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(close->AnchoredPosition(), (Engine::Vector2{-52.0f, -52.0f}));
    EXPECT_EQ(view->_txtContent->Alignment(), Engine::ETextAnchor::UpperLeft);
    // Closed without a rating: it may come back another day.
    Tap(view->_btnClose);
    Step(5);
    EXPECT_FALSE(mgr->IsViewShow<RateView>());
    EXPECT_FALSE(RateManager::Instance().GetRateData().HasFinishRate());
}

TEST_F(RateViewTest, FewerThanFiveStarsOpenTheFeedbackFormFiveGoToTheStore)
{
    struct Case
    {
        int button; // tapped, from 0
        const char* lit;
        bool feedback;
    };
    // Covers both sides of the limit: button 3 is four stars and still asks for feedback, button 4
    // is five stars and opens the store.
    for (const Case& c : {Case{0, "10000", true}, Case{3, "11110", true}, Case{4, "11111", false}})
    {
        TestSupport::RecordedLinks links;
        // Each case starts with no remembered rating, so the finished flag checked below comes
        // from this case's tap.
        RateManager::Instance().ResetForNewRun();
        Prefs().DeleteAll();
        RateView* view = Open();
        ASSERT_NE(view, nullptr);
        Tap(view->_rateStarTop->BtnStars[static_cast<size_t>(c.button)]);
        EXPECT_EQ(view->RateStarNum(), c.button + 1);
        EXPECT_EQ(Lit(view->_rateStarTop.Get()), c.lit);
        EXPECT_EQ(Lit(view->_rateStarFeedback.Get()), c.lit) << "both rows show the choice";
        EXPECT_EQ(Visible(view->_partFeedback), c.feedback) << c.button;
        EXPECT_EQ(Visible(view->_panelThank), !c.feedback) << c.button;
        // Five stars finish the rating at once; a lower choice stays unfinished while the form is
        // open.
        EXPECT_EQ(RateManager::Instance().GetRateData().HasFinishRate(), !c.feedback);
        EXPECT_EQ(links.Opened(), c.feedback ? std::vector<std::string>{}
                                             : std::vector<std::string>{RateManager::StorePageUrl});
        // The view must be gone before the next case, or Open would find it still showing and
        // return the old one.
        view->CloseSelf();
        Step(5);
    }
}

TEST_F(RateViewTest, SubmittedFeedbackGoesOutByMailAndEndsThePrompt)
{
    TestSupport::RecordedLinks links;
    RateView* view = Open();
    ASSERT_NE(view, nullptr);
    // Button 2 gives three stars, then button 3 in the feedback row raises it to four, which is
    // the number the mail must carry.
    Tap(view->_rateStarTop->BtnStars[2]);
    ASSERT_TRUE(Visible(view->_partFeedback));
    // The feedback row changes the choice too.
    Tap(view->_rateStarFeedback->BtnStars[3]);
    EXPECT_EQ(view->RateStarNum(), 4);
    // Mixes accented letters, a plus sign, spaces and a symbol to exercise the link's
    // percent-encoding: the plus becomes %2B, a space %20 and the check mark its three UTF-8
    // bytes.
    view->_inputFeedback->SetText("Ünïcode + spaces ✓");
    Tap(view->_btnSubmit);
    const std::vector<std::string> opened = links.Opened();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& link = opened[0];
    EXPECT_TRUE(link.starts_with("mailto:")) << link;
    EXPECT_NE(link.find("Feedback%20RateStar%3A4&body=%C3%9Cn%C3%AFcode%20%2B%20spaces%20%E2%9C%93%0A"),
              std::string::npos)
        << link;
    EXPECT_TRUE(Visible(view->_panelThank));
    EXPECT_FALSE(Visible(view->_panelRate));
    EXPECT_TRUE(RateManager::Instance().GetRateData().HasFinishRate());
    Tap(view->_btnOK);
    Step(5);
    EXPECT_FALSE(mgr->IsViewShow<RateView>());
    // A new showing starts empty.
    view = Open();
    // A finished rating does not stop a direct request to show the prompt again.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_inputFeedback->GetText(), "");
    EXPECT_TRUE(Visible(view->_partStar));
}

TEST_F(RateViewTest, RightToLeftTheLastButtonIsOneStarAndStarsLightFromTheEnd)
{
    // Switched before opening, so the view is laid out for Arabic from its first frame.
    ILUtil::ChangeLanguage(ILLanguage::Arabic, false);
    ASSERT_TRUE(ILUtil::CurrentIsRTLLanguage());
    RateView* view = Open();
    ASSERT_NE(view, nullptr);
    const Engine::RectTransform* close = view->_rectClose.Get();
    EXPECT_EQ(close->AnchorMin(), (Engine::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(close->AnchoredPosition(), (Engine::Vector2{52.0f, -52.0f}));
    EXPECT_EQ(view->_txtPlaceholder->Alignment(), Engine::ETextAnchor::UpperRight);
    // With five buttons, index 4 is one star (5 - 4) and index 2 below is three (5 - 2), lighting
    // indexes 2 to 4.
    Tap(view->_rateStarTop->BtnStars[4]);
    EXPECT_EQ(view->RateStarNum(), 1);
    EXPECT_EQ(Lit(view->_rateStarTop.Get()), "00001");
    Tap(view->_rateStarFeedback->BtnStars[2]);
    EXPECT_EQ(view->RateStarNum(), 3);
    EXPECT_EQ(Lit(view->_rateStarFeedback.Get()), "00111");
}
} // namespace
