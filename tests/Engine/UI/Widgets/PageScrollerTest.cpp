/*
 * Swipes, taps and code calls move a paged scroll view, and the tests check where it comes to rest
 * and which page changes it reports. The pager shares its object with the scroll view and moves
 * that view's content. Page n rests at an x of -500 times n. Reported pages are collected in a
 * list, so a missing or extra event shows up as a wrong sequence.
 */
#include "Engine/UI/PageScroller.h"

#include "Engine/UI/Layout/HorizontalLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiFixture.h"

namespace UiTest
{
using namespace Engine;

// Five 500-unit pages side by side in a 500-unit view.
class PageScrollerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeImage(canvas, "Guide", 0, 0, 500, 500)->GetGameObject();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        RectTransform* content = GameObject::Create("Pages", view)->GetRectTransform();
        // Pinned to the view's left edge and stretched to its height, so x is 0 on the first page
        // and the zero height in the size below means as tall as the view.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({2500, 0});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 5; ++i)
        {
            // Positions count from the centre of the 2500-unit content: the first page at -1000
            // covers -1250 to -750, flush with its left edge.
            MakeRect(content->GetGameObject(), "Page", -1000.0f + 500.0f * static_cast<float>(i), 0, 500,
                     500);
        }
        scroll->SetContent(content);
        pager = view->AddComponent<PageScroller>();
        pager->OnPageChanged().AddListener([this](int page) { pages.push_back(page); });
        Step();
    }

    float X() const { return scroll->Content()->AnchoredPosition().x; }

    ScrollRect* scroll = nullptr;
    PageScroller* pager = nullptr;
    std::vector<int> pages;
};

TEST_F(PageScrollerTest, SwipeFarEnoughTurnsOnePageElseSnapsBack)
{
    EXPECT_EQ(pager->PageCount(), 5);
    Input::InjectDrag({700, 960}, {400, 960}, 5); // 300 units left: well past a fifth of a page
    Step(40);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_NEAR(X(), -500.0f, 0.5f);

    // 50 units is a tenth of a page, below the turning point, so the view returns to page 1 and no
    // event is recorded.
    Input::InjectDrag({600, 960}, {550, 960}, 5); // a short nudge
    Step(40);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_NEAR(X(), -500.0f, 0.5f);
    EXPECT_EQ(pages, (std::vector<int>{1}));
}

TEST_F(PageScrollerTest, CodeAndTogglesChoosePages)
{
    std::vector<Toggle*> toggles;
    // A sibling of the view placed below it, so taps on the dots do not land on the scroll area.
    GameObject* dots = MakeRect(scroll->GetGameObject()->Parent(), "Dots", 0, -400, 500, 50);
    for (int i = 0; i < 5; ++i)
    {
        Image* dot = MakeImage(dots, "Dot", -200.0f + 100.0f * static_cast<float>(i), 0, 50, 50);
        toggles.push_back(dot->GetGameObject()->AddComponent<Toggle>());
    }
    pager->SetPageToggles(toggles);
    EXPECT_TRUE(toggles[0]->IsOn());

    // With false the move is immediate: the position is checked without running a frame. The tap
    // below is given 30 frames to arrive.
    pager->GoToPage(4, false);
    EXPECT_NEAR(X(), -2000.0f, 0.5f);
    EXPECT_TRUE(toggles[4]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());

    Tap(toggles[2]->GetGameObject());
    Step(30);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_NEAR(X(), -1000.0f, 0.5f);
    pager->NextPage();
    pager->NextPage();
    // Already on page 4, the last one, so this call changes nothing and adds no event.
    pager->NextPage();
    EXPECT_EQ(pager->CurrentPage(), 4);
    EXPECT_EQ(pages, (std::vector<int>{4, 2, 3, 4}));
}
} // namespace UiTest
