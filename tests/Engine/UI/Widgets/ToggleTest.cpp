/*
 * Taps toggles on a canvas, alone and in a group, and checks their state, their check mark and the
 * order of their events. Each toggle writes its name with a plus or a minus into one shared
 * journal, so the tests see both which toggles reported and in what order. Changes made without
 * notification must leave the journal as it was.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UiFixture.h"

#include <vector>

namespace UiTest
{
using namespace Engine;

class ToggleTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    // The listener comes last, so the starting state is not journaled. The check mark covers the
    // middle of the background and is no raycast target, which leaves a tap there to the
    // background that carries the toggle.
    Toggle* MakeToggle(const std::string& name, float x, bool isOn = false)
    {
        Image* background = MakeImage(canvas, name, x, 0, 150, 150);
        auto* toggle = background->GetGameObject()->AddComponent<Toggle>();
        Image* check = MakeImage(background->GetGameObject(), "Check", 0, 0, 100, 100);
        check->SetRaycastTarget(false);
        toggle->SetCheckGraphic(check);
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->OnValueChanged().AddListener([this, name](bool on)
                                             { journal.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }

    GameObject* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ToggleTest, TapFlipsAndShowsTheCheckMark)
{
    Toggle* toggle = MakeToggle("Sound", 0);
    Step();
    EXPECT_FALSE(toggle->CheckGraphic()->Enabled());
    Tap(toggle->GetGameObject());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->CheckGraphic()->Enabled());
    Tap(toggle->GetGameObject());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"Sound+", "Sound-"}));

    // A tap is ignored when the toggle itself is not interactable and also when a group above it
    // is not, so the journal stays at two entries.
    toggle->SetInteractable(false);
    Tap(toggle->GetGameObject());
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(toggle->GetGameObject());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn)
{
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* main = MakeToggle("Main", -300, true);
    Toggle* theme = MakeToggle("Theme", 0);
    Toggle* shop = MakeToggle("Shop", 300);
    for (Toggle* t : {main, theme, shop})
    {
        t->SetGroup(group);
    }
    Step();

    Tap(theme->GetGameObject());
    // The toggle that loses its place reports before the one that was tapped.
    EXPECT_EQ(journal, (std::vector<std::string>{"Main-", "Theme+"}));
    EXPECT_FALSE(main->IsOn());
    EXPECT_TRUE(theme->IsOn());

    // The one that is on cannot be clicked off.
    Tap(theme->GetGameObject());
    EXPECT_TRUE(theme->IsOn());
    EXPECT_EQ(journal.size(), 2u);

    // Shown from code without events, as a screen does when it opens on a tab.
    shop->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(theme->IsOn());
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{shop}));

    group->SetAllowSwitchOff(true);
    Tap(shop->GetGameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, GroupStartsWithOneOnAndForgetsDestroyedToggles)
{
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", -200);
    Toggle* b = MakeToggle("B", 200, true);
    Toggle* c = MakeToggle("C", 0, true);
    for (Toggle* t : {a, b, c})
    {
        t->SetGroup(group);
    }
    Step();
    // Two were on: the first of them stays.
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    // A was off from the start, so with B and C gone no toggle is on until EnsureValidState turns
    // on the only one left.
    GameObject::Destroy(b->GetGameObject());
    GameObject::Destroy(c->GetGameObject());
    Step();
    EXPECT_FALSE(group->AnyTogglesOn());
    group->EnsureValidState();
    EXPECT_TRUE(a->IsOn());
}
} // namespace UiTest
