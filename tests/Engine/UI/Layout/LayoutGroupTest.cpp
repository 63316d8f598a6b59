/*
 * Lays out children of a 300 x 100 panel with row, column and grid groups and compares the
 * resulting sizes and positions. Tests add a group and children, then let a tick or
 * LayoutRebuilder do the work; setting a property alone isn't relied on to move anything. Groups
 * report preferred sizes upwards, which fitters and outer groups use, and hand out space
 * downwards.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Layout/HorizontalLayoutGroup.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LayoutRebuilder.h"
#include "Engine/UI/Layout/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{
class LayoutGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        // Comes after Reset, so that the rebuilder is hooked into the fresh application and ticks
        // run the layout.
        LayoutRebuilder::Install();
        panel = GameObject::Create("Panel");
        panel->GetRectTransform()->SetSizeDelta({300, 100});
    }
    void TearDown() override { Application::Reset(); }

    RectTransform* AddChild(Vector2 size, GameObject* parent = nullptr)
    {
        GameObject* child = GameObject::Create("Child", parent != nullptr ? parent : panel);
        child->GetRectTransform()->SetSizeDelta(size);
        return child->GetRectTransform();
    }
    // Left and top edges of a child inside the panel, measured from the panel's top-left corner.
    static Vector2 TopLeft(const RectTransform* child)
    {
        const Rect r = child->WorldRect();
        const Rect p = child->ParentRect()->WorldRect();
        // World y runs upwards, so the top edge is YMax, and subtracting from the panel's top
        // gives a distance that grows downwards.
        return {r.x - p.x, p.YMax() - r.YMax()};
    }

    GameObject* panel = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment)
{
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    // Padding is given as left, right, top, bottom. The children start at 5, then 5 + 50 + 10 =
    // 65, then 125.
    row->SetPadding({5, 0, 0, 0});
    row->SetSpacing(10);
    // Force expand would share out the spare width and move the children apart, so it is off while
    // exact positions are checked.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    RectTransform* a = AddChild({50, 50});
    RectTransform* b = AddChild({50, 50});
    RectTransform* c = AddChild({50, 50});
    Application::Tick(0.016f);
    EXPECT_EQ(TopLeft(a), (Vector2{5, 0}));
    EXPECT_EQ(TopLeft(b), (Vector2{65, 0}));
    EXPECT_EQ(TopLeft(c), (Vector2{125, 0}));
    // Axis 0 is the width. Preferred size counts padding, children and the two gaps, whatever the
    // panel's real width.
    EXPECT_FLOAT_EQ(row->PreferredSize(0), 5 + 150 + 20);

    row->SetChildAlignment(ETextAnchor::MiddleCenter);
    LayoutRebuilder::RebuildAll();
    // 300 wide, 5 of padding, 170 of content: the rest split on both sides.
    EXPECT_FLOAT_EQ(TopLeft(a).x, 5 + (300 - 5 - 170) * 0.5f);
    // Half of the spare height: (100 - 50) / 2.
    EXPECT_FLOAT_EQ(TopLeft(a).y, 25);
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheRowByPreferenceAndFlexibility)
{
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    row->SetChildForceExpandWidth(false);
    RectTransform* fixed = AddChild({0, 0});
    fixed->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(80);
    RectTransform* stretch = AddChild({0, 0});
    // Fixed has a preference and no flexibility, Stretch the reverse, so Stretch takes all the
    // width left after the gap.
    stretch->GetGameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(fixed->Size().x, 80);
    EXPECT_FLOAT_EQ(stretch->Size().x, 300 - 80 - 10);
    EXPECT_FLOAT_EQ(TopLeft(stretch).x, 90);
    // Height is forced to fill the row (force expand height defaults on).
    EXPECT_FLOAT_EQ(fixed->Size().y, 100);

    row->SetChildForceExpandWidth(true);
    // A negative value unsets the flexible width, leaving force expand as the one source of
    // growth. The spare 300 - 10 - 80 = 210 is then split evenly, 105 each on top of the preferred
    // 80 and 0.
    stretch->GetGameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(fixed->Size().x, 80 + 105);
    EXPECT_FLOAT_EQ(stretch->Size().x, 105);
}

TEST_F(LayoutGroupTest, TooSmallRowShrinksTowardsMinimumSizes)
{
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    for (int i = 0; i < 2; ++i)
    {
        auto* element = AddChild({0, 0})->GetGameObject()->AddComponent<LayoutElement>();
        element->SetMinWidth(100);
        element->SetPreferredWidth(200);
    }
    // The spare width over the minimum is (300 - 200) / (400 - 200) = 0.5 of what is wanted, so
    // each child gets 100 + 0.5 x 100.
    LayoutRebuilder::RebuildAll();
    // 300 between the minimum 200 and the preferred 400: half way for each.
    for (GameObject* child : panel->Children())
    {
        EXPECT_FLOAT_EQ(child->GetRectTransform()->Size().x, 150);
    }
}

TEST_F(LayoutGroupTest, VerticalListSizedByItsFitterSkipsIgnoredAndInactiveChildren)
{
    auto* list = panel->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({0, 0, 20, 10});
    list->SetSpacing(5);
    list->SetChildForceExpandHeight(false);
    panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(EFitMode::PreferredSize);
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // in place.
    panel->GetRectTransform()->SetPivot({0.5f, 1.0f});
    RectTransform* first = AddChild({300, 40});
    RectTransform* hidden = AddChild({300, 999});
    hidden->GetGameObject()->SetActive(false);
    RectTransform* floating = AddChild({300, 999});
    // Ignored for placing and for the preferred height alike: its 999 must not reach the panel,
    // and its own position must stay as set next.
    floating->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    floating->SetAnchoredPosition({7, 7});
    RectTransform* second = AddChild({300, 60});
    Application::Tick(0.016f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->Size().y, 20 + 40 + 5 + 60 + 10);
    EXPECT_FLOAT_EQ(TopLeft(first).y, 20);
    EXPECT_FLOAT_EQ(TopLeft(second).y, 65);
    EXPECT_EQ(floating->AnchoredPosition(), (Vector2{7, 7}));

    // Activating a child must by itself lead to a new layout on the next tick; its 999 and one
    // more gap of 5 are added.
    hidden->GetGameObject()->SetActive(true);
    Application::Tick(0.016f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->Size().y, 20 + 40 + 5 + 999 + 5 + 60 + 10);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner)
{
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({90, 50});
    grid->SetSpacing({15, 10});
    grid->SetConstraint(EGridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(EFitMode::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
    {
        cells.push_back(AddChild({10, 10}));
    }
    LayoutRebuilder::RebuildAll();
    // Seven cells in three columns need three rows, the last holding one cell.
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->Size().y, 3 * 50 + 2 * 10);
    EXPECT_EQ(cells[0]->Size(), (Vector2{90, 50}));
    EXPECT_EQ(TopLeft(cells[0]), (Vector2{0, 0}));
    EXPECT_EQ(TopLeft(cells[2]), (Vector2{210, 0}));
    // Index 4 is row 1, column 1: one step of 90 + 15 across and one of 50 + 10 down.
    EXPECT_EQ(TopLeft(cells[4]), (Vector2{105, 60}));
    EXPECT_EQ(TopLeft(cells[6]), (Vector2{0, 120}));

    grid->SetStartCorner(EGridCorner::UpperRight);
    LayoutRebuilder::RebuildAll();
    // The row now fills from the right, so the first cell starts at 300 - 90 = 210.
    EXPECT_EQ(TopLeft(cells[0]), (Vector2{210, 0}));

    grid->SetStartCorner(EGridCorner::UpperLeft);
    grid->SetConstraint(EGridConstraint::Flexible);
    panel->GetRectTransform()->SetSizeDelta({200, 100});
    LayoutRebuilder::RebuildAll();
    int columns = 0;
    int rows = 0;
    grid->CellCounts(7, columns, rows);
    EXPECT_EQ(columns, 2); // 90 + 15 + 90 fits in 200, a third does not
    EXPECT_EQ(rows, 4);
}

// The row's height of 30 comes up from its children while its width of 300 comes down from the
// panel. One rebuild must settle both, measuring inner groups before outer ones set their size.
TEST_F(LayoutGroupTest, NestedGroupsSettleInOnePass)
{
    auto* outer = panel->AddComponent<VerticalLayoutGroup>();
    outer->SetChildControlWidth(true);
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandHeight(false);
    GameObject* row = AddChild({0, 0})->GetGameObject();
    auto* inner = row->AddComponent<HorizontalLayoutGroup>();
    inner->SetChildControlWidth(true);
    inner->SetChildForceExpandWidth(true);
    inner->SetChildForceExpandHeight(false); // else the row counts as flexible and takes the height
    RectTransform* left = AddChild({0, 30}, row);
    RectTransform* right = AddChild({0, 30}, row);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(row->GetRectTransform()->Size().x, 300);
    EXPECT_FLOAT_EQ(row->GetRectTransform()->Size().y, 30);
    EXPECT_FLOAT_EQ(left->Size().x, 150);
    EXPECT_FLOAT_EQ(TopLeft(right).x, 150);
}

TEST_F(LayoutGroupTest, ForcedRebuildOfOneSubtree)
{
    GameObject* other = GameObject::Create("Other");
    other->GetRectTransform()->SetSizeDelta({100, 100});
    auto* otherRow = other->AddComponent<HorizontalLayoutGroup>();
    otherRow->SetChildForceExpandWidth(false);
    RectTransform* untouched = AddChild({10, 10}, other);
    // An offset the layout would not choose, so a rebuild of this group would show as a changed
    // position.
    untouched->SetAnchoredPosition({33, 33});
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    RectTransform* placed = AddChild({10, 10});
    placed->SetAnchoredPosition({33, 33});
    // No tick follows, so any rebuild still waiting for Other doesn't run, and its child keeps its
    // place.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->GetRectTransform());
    EXPECT_NE(placed->AnchoredPosition(), (Vector2{33, 33}));
    EXPECT_EQ(untouched->AnchoredPosition(), (Vector2{33, 33}));
}
} // namespace
} // namespace Engine
