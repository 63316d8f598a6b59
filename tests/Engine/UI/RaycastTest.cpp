/*
 * Builds a small scene of overlapping images and asks the event system which object lies under a
 * screen point. SetUp makes the same four images for each test: a background, a panel with a
 * child, and a sibling added after the panel. HitAt reduces a raycast to a name. The tests probe
 * before and after changing a group, a raycast flag, the active state, a mask or an object's life,
 * with no frame stepped in between, so a changed answer comes from current state.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "UiFixture.h"

namespace UiTest
{
using namespace Engine;

class RaycastTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        background = MakeImage(canvas, "Background", 0, 0, 1080, 1920)->GetGameObject();
        panel = MakeImage(canvas, "Panel", 0, 0, 600, 600)->GetGameObject();
        child = MakeImage(panel, "Child", -100, 0, 200, 200)->GetGameObject();
        later = MakeImage(canvas, "Later", 200, 0, 200, 200)->GetGameObject();
    }

    // A null hit is turned into a string too, so misses can sit in the same table of expected
    // names as hits.
    static std::string HitAt(float x, float y)
    {
        GameObject* hit = EventSystem::RaycastObject({x, y});
        return hit ? hit->Name() : "";
    }

    GameObject* canvas = nullptr;
    GameObject* background = nullptr;
    GameObject* panel = nullptr;
    GameObject* child = nullptr;
    GameObject* later = nullptr;
};

TEST_F(RaycastTest, FrontMostGraphicWins)
{
    struct Case
    {
        float x, y;
        const char* hit;
    };
    // Screen centre is (540, 960): children cover their parent, later siblings cover earlier ones.
    const Case cases[] = {
        {440, 960, "Child"},  {620, 960, "Panel"},       {740, 960, "Later"}, {640, 960, "Later"},
        {540, 1200, "Panel"}, {540, 1500, "Background"}, {-5, 960, ""},
    };
    // On x, Child spans 340 to 540, Later 640 to 840 and Panel 240 to 840. So 620 falls in the gap
    // between the two front images, while 640 shows that a left edge belongs to its rectangle.
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(RaycastTest, GroupsThatDoNotBlockLetHitsThroughButNonInteractableGroupsBlock)
{
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(440, 960), "Background");
    // Later is a sibling of Panel, outside the group, so the group's setting does not reach it.
    EXPECT_EQ(HitAt(740, 960), "Later");

    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    group->SetAlpha(0.0f);
    // Invisible and not interactable, it still takes the hit: it is there.
    EXPECT_EQ(HitAt(440, 960), "Child");
}

TEST_F(RaycastTest, NonTargetsInactiveObjectsAndMasksAreRespected)
{
    child->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt(440, 960), "Panel");
    later->SetActive(false);
    EXPECT_EQ(HitAt(740, 960), "Panel");

    // The mask's own rectangle bounds everything below it.
    GameObject* clip = MakeRect(canvas, "Clip", 0, 0, 100, 100);
    clip->AddComponent<RectMask>();
    MakeImage(clip, "Wide", 0, 0, 1000, 100);
    EXPECT_EQ(HitAt(560, 960), "Wide");
    // Wide alone would span 40 to 1040, but the mask cuts it to 490 to 590. Later covers 700 as
    // well, so this result depends on it having been deactivated above.
    EXPECT_EQ(HitAt(700, 960), "Panel");
}

TEST_F(RaycastTest, RaycastAllListsFrontToBack)
{
    std::vector<Graphic*> hits = Canvas::RaycastAll({440, 960});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->GetGameObject(), child);
    EXPECT_EQ(hits[1]->GetGameObject(), panel);
    EXPECT_EQ(hits[2]->GetGameObject(), background);
}

TEST_F(RaycastTest, DestroyedObjectsAreNotHitInTheFrameTheyGo)
{
    GameObject::Destroy(later);
    EXPECT_EQ(HitAt(740, 960), "Panel");
}
} // namespace UiTest
