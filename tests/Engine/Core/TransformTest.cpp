/*
 * Builds small hierarchies of rectangles and checks the geometry that comes out of them: world
 * rectangles, corners, point hits and positions after a change of parent, then the order and
 * lookup of siblings. Tests that need a parent share one spanning -100..100 by -50..50, so the
 * expected numbers can be worked out by hand. Local settings go in through the setters and results
 * are read back mostly in world space, which covers the path from anchors through the parent's
 * scale and position.
 */
#include "CoreFixture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"

namespace CoreTest
{
using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class TransformTest : public CoreFixture
{
protected:
    // A 200 x 100 parent centred on the origin.
    RectTransform* MakeParent()
    {
        GameObject* parent = GameObject::Create("Parent");
        RectTransform* rect = parent->GetRectTransform();
        rect->SetSizeDelta({200.0f, 100.0f});
        return rect;
    }
};

// Compares field by field with a tolerance, since the values come from float arithmetic. The label
// is the only hint to which row or step failed, as the reported line is always one of these four.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

TEST_F(TransformTest, WorldRectFollowsAnchorsPivotSizeAndPosition)
{
    struct Case
    {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, size, pos;
        // Lower-left corner, then width and height, with y pointing up. The size is the anchor
        // span plus the size delta: for the 10 inset, 200 - 20 = 180 wide and 100 - 20 = 80 high,
        // so the corner is (-90, -40).
        Rect expected;
    };
    const Case cases[] = {
        {"centred default", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {-10, -5, 20, 10}},
        {"offset from centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, 10},
         {30, -5},
         {20, -10, 20, 10}},
        {"bottom-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 10},
         {0, 0},
         {-100, -50, 20, 10}},
        {"top-right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {0, 0}, {80, 40, 20, 10}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}},
        {"stretch with 10 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-90, -40, 180, 80}},
        {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-100, 20, 200, 30}},
        {"pivot off-centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {40, 10}, {0, 0}, {-10, -10, 40, 10}},
    };
    RectTransform* parent = MakeParent();
    for (const Case& c : cases)
    {
        // Children of earlier rows stay under the same parent, so the table also relies on
        // siblings not influencing each other.
        RectTransform* rect = GameObject::Create(c.label, parent->GetGameObject())->GetRectTransform();
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.size);
        rect->SetAnchoredPosition(c.pos);
        ExpectRect(rect->WorldRect(), c.expected, c.label);
    }
}

TEST_F(TransformTest, ParentChangesReachCachedChildren)
{
    RectTransform* parent = MakeParent();
    RectTransform* child = GameObject::Create("Child", parent->GetGameObject())->GetRectTransform();
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    // Reading the child before the parent changes gives a cached rectangle the chance to go stale;
    // without this read the later checks could pass with no invalidation at all.
    ExpectRect(child->WorldRect(), {-100, -50, 200, 100}, "before");

    parent->SetSizeDelta({400.0f, 100.0f});
    parent->SetAnchoredPosition({50.0f, 0.0f});
    // The parent is now 400 wide around x = 50, so its left edge is 50 - 200 = -150, and the fully
    // stretched child follows it.
    ExpectRect(child->WorldRect(), {-150, -50, 400, 100}, "after the parent grew and moved");
    parent->SetLocalScale({0.5f, 2.0f, 1.0f});
    // Scaling works about the parent's pivot at (50, 0): 400 * 0.5 = 200 wide from -50, and 100 *
    // 2 = 200 high from -100.
    ExpectRect(child->WorldRect(), {-50, -100, 200, 200}, "after the parent scaled");
}

TEST_F(TransformTest, RotationTurnsCornersAboutThePivot)
{
    RectTransform* rect = GameObject::Create("Bar")->GetRectTransform();
    rect->SetSizeDelta({40.0f, 10.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetLocalRotation(90.0f);
    const auto corners = rect->GetWorldCorners();
    // Bottom-left (0,-5) turns to (5,0); top-right (40,5) turns to (-5,40).
    EXPECT_NEAR(corners[0].x, 5.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, -5.0f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 40.0f, 1e-4f);
    ExpectRect(rect->WorldRect(), {-5, 0, 10, 40}, "bounds of the turned bar");
    // Undoing the quarter turn takes (0, 30) to (30, 0), inside the bar. The next point, (30, 0),
    // lies in the unturned bar but goes to (0, -30), so a test that ignored rotation would get
    // both wrong.
    EXPECT_TRUE(rect->ContainsWorldPoint({0.0f, 30.0f}));
    EXPECT_FALSE(rect->ContainsWorldPoint({30.0f, 0.0f}));
}

TEST_F(TransformTest, PointTestsHonourScaleAndZeroScale)
{
    RectTransform* parent = MakeParent();
    RectTransform* button = GameObject::Create("Button", parent->GetGameObject())->GetRectTransform();
    button->SetSizeDelta({20.0f, 20.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The 20 x 20 button reaches 10 units from its centre, doubled to 20 by the parent, so 19 hits
    // and 21 misses.
    EXPECT_TRUE(button->ContainsWorldPoint({19.0f, -19.0f}));
    EXPECT_FALSE(button->ContainsWorldPoint({21.0f, 0.0f}));
    // A zero scale cannot be inverted. The point asked for is the very spot the button collapses
    // to, so the answer must come from a rule and not from a division.
    parent->SetLocalScale(Vector3::Zero());
    EXPECT_FALSE(button->ContainsWorldPoint({0.0f, 0.0f})) << "a view scaled to nothing takes no taps";
}

TEST_F(TransformTest, WorldPositionAndReparenting)
{
    RectTransform* parent = MakeParent();
    parent->SetAnchoredPosition({100.0f, 50.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform* item = GameObject::Create("Item")->GetRectTransform();
    item->SetPosition({10.0f, 20.0f, 0.0f});

    item->SetParent(parent, true);
    // With the world placement kept, the local values have to absorb the parent: x becomes (10 -
    // 100) / 2 = -45, and the world scale stays 1 although the parent's is 2.
    EXPECT_NEAR(item->Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(item->Position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(item->LossyScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(item->AnchoredPosition().x, -45.0f, 1e-4f);

    RectTransform* other = GameObject::Create("Other")->GetRectTransform();
    other->SetAnchoredPosition({7.0f, 8.0f});
    other->GetGameObject()->SetParent(parent->GetGameObject(), false);
    EXPECT_EQ(other->AnchoredPosition(), Vector2(7.0f, 8.0f)) << "local placement kept";
    // Here the local values stay and the world position moves instead: 100 + 2 * 7 = 114.
    EXPECT_NEAR(other->Position().x, 114.0f, 1e-4f);

    // A parent cannot move under its own child.
    parent->GetGameObject()->SetParent(other->GetGameObject());
    // The refused call leaves the parent at the top of the hierarchy and logs exactly one message.
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log.CountContaining("own descendant"), 1u);
}

TEST_F(TransformTest, OffsetsAndSizeWithCurrentAnchors)
{
    RectTransform* parent = MakeParent();
    RectTransform* rect = GameObject::Create("Panel", parent->GetGameObject())->GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({10.0f, 20.0f});
    rect->SetOffsetMax({-30.0f, -5.0f});
    // Offsets are measured from the matching anchor corner: left -100 + 10 = -90, bottom -50 + 20
    // = -30, right 100 - 30 = 70, top 50 - 5 = 45, which gives 160 x 75.
    ExpectRect(rect->WorldRect(), {-90, -30, 160, 75}, "insets");
    EXPECT_EQ(rect->OffsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-30.0f, -5.0f));

    rect->SetSizeWithCurrentAnchors(Engine::EAxis::Horizontal, 50.0f);
    // The anchors still span 200, so a width of 50 needs a size delta of -150. The other axis must
    // keep its 75.
    EXPECT_NEAR(rect->Size().x, 50.0f, 1e-4f);
    EXPECT_NEAR(rect->Size().y, 75.0f, 1e-4f);
}

TEST_F(TransformTest, SiblingOrderAndFind)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    GameObject::Create("Deep", b);

    // The order runs A B C, then B C A here, C B A after the next move, and C A B at the end.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    // An index past the end is clamped to the last place, 2 of three children, while GetChild
    // answers null for one.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(3), nullptr);

    EXPECT_EQ(root->Find("B/Deep")->Name(), "Deep");
    EXPECT_EQ(root->GetTransform()->Find("B/Deep")->GetGameObject()->Name(), "Deep");
    EXPECT_EQ(root->Find("B/Missing"), nullptr);
    EXPECT_EQ(root->Find("Deep"), nullptr) << "paths start at the direct children";

    std::vector<std::string> names;
    for (GameObject* child : root->Children())
        names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "B"}));
}
} // namespace CoreTest
