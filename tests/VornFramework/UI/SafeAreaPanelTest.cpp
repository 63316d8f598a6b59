/*
 * Checks how two panels turn the safe area, given in pixels, into anchors, given as fractions of
 * the screen. CheckSafeArea uses the area as it is, while CheckBannerSafeArea also raises the
 * bottom edge by the banner height. That height is one static value shared by the banner panels,
 * filled from UIWidgetSources or set directly. Panels apply the area when they are created and
 * again in a later frame when an input has changed.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/UI/CheckBannerSafeArea.h"
#include "VornFramework/UI/CheckSafeArea.h"
#include "VornFramework/UI/UIWidgetSources.h"
#include "VornFramework/UIModule/ViewFixture.h"

#include <cmath>

namespace
{
using Engine::Rect;
using Engine::Vector2;
using VornFramework::CheckBannerSafeArea;
using VornFramework::CheckSafeArea;
using VornFramework::UIWidgetSources;

class SafeAreaPanelTest : public ViewTest::ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        Engine::Application::SetScreenSize({1080.0f, 2400.0f});
        // The area spans y 100 to 2300 of 2400, so the plain anchors expected below are 100/2400
        // and 2300/2400.
        Engine::Application::SetSafeArea({0.0f, 100.0f, 1080.0f, 2200.0f});
        _canvas = Engine::GameObject::Create("Canvas");
        _canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override
    {
        // The sources and the height are static and outlive the fixture; left set, they would
        // shift the anchors in the next test.
        UIWidgetSources::PlayerNoAD = nullptr;
        UIWidgetSources::BannerHeightPixels = nullptr;
        CheckBannerSafeArea::BannerHeight = 0.0f;
        ViewFixture::TearDown();
    }

    template <class T> T* Panel(const std::string& name)
    {
        return Engine::GameObject::Create(name, _canvas)->AddComponent<T>();
    }
    static void ExpectAnchors(const Engine::Component* panel, Vector2 min, Vector2 max)
    {
        const Engine::RectTransform* rect = panel->GetRectTransform();
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, min.x);
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, min.y);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, max.x);
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, max.y);
    }

    Engine::GameObject* _canvas = nullptr;
};

TEST_F(SafeAreaPanelTest, APanelTakesTheSafeAreaAndFollowsItsChanges)
{
    auto* panel = Panel<CheckSafeArea>("Safe");
    // No frame has run yet, so the panel must have applied the area while it was being created.
    ExpectAnchors(panel, {0.0f, 100.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
    EXPECT_EQ(panel->LastSafeArea, (Rect{0.0f, 100.0f, 1080.0f, 2200.0f}));
    Engine::Application::SetSafeArea({40.0f, 0.0f, 1000.0f, 2400.0f});
    Step();
    // The right edge is 40 + 1000 = 1040 of 1080, and the full height gives 0 and 1.
    ExpectAnchors(panel, {40.0f / 1080.0f, 0.0f}, {1040.0f / 1080.0f, 1.0f});
}

TEST_F(SafeAreaPanelTest, AScreenOfNoSizeChangesNothingUntilItHasOne)
{
    // Dividing by a screen size of zero would put NaN or infinity into the anchors, so the panels
    // have to wait for a real size.
    Engine::Application::SetScreenSize({0.0f, 0.0f});
    auto* panel = Panel<CheckSafeArea>("Safe");
    auto* banner = Panel<CheckBannerSafeArea>("Banner");
    Step();
    for (Engine::Component* c :
         {static_cast<Engine::Component*>(panel), static_cast<Engine::Component*>(banner)})
    {
        const Engine::RectTransform* rect = c->GetRectTransform();
        EXPECT_FALSE(std::isnan(rect->AnchorMin().y));
        // The anchors are still the centred ones the panels began with.
        EXPECT_EQ(rect->AnchorMin(), (Vector2{0.5f, 0.5f}));
    }
    Engine::Application::SetScreenSize({1080.0f, 2400.0f});
    Step();
    // The safe area did not change here, only the screen size, so a panel must not count the area
    // as applied while the screen had no size.
    ExpectAnchors(panel, {0.0f, 100.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
    ExpectAnchors(banner, {0.0f, 100.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(SafeAreaPanelTest, TheBannerPanelKeepsClearOfTheBanner)
{
    UIWidgetSources::BannerHeightPixels = [] { return 150.0f; };
    auto* panel = Panel<CheckBannerSafeArea>("Banner");
    EXPECT_EQ(CheckBannerSafeArea::BannerHeight, 150.0f);
    // The bottom edge is 100 + 150 = 250 pixels; the top edge is unaffected by the banner.
    ExpectAnchors(panel, {0.0f, 250.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(SafeAreaPanelTest, WithAdRemovalTheBannerPanelIsAPlainSafeAreaPanel)
{
    UIWidgetSources::BannerHeightPixels = [] { return 150.0f; };
    UIWidgetSources::PlayerNoAD = [] { return true; };
    auto* panel = Panel<CheckBannerSafeArea>("Banner");
    // The height source still reports 150, but with ad removal the shared height stays 0.
    EXPECT_EQ(CheckBannerSafeArea::BannerHeight, 0.0f);
    ExpectAnchors(panel, {0.0f, 100.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
}

TEST_F(SafeAreaPanelTest, EveryBannerPanelFollowsANewBannerHeight)
{
    auto* first = Panel<CheckBannerSafeArea>("First");
    auto* second = Panel<CheckBannerSafeArea>("Second");
    Step();
    // One write to the static must reach both panels. Each remembers the height it last applied,
    // so the first to update does not hide the change from the second.
    CheckBannerSafeArea::BannerHeight = 200.0f;
    Step();
    ExpectAnchors(first, {0.0f, 300.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
    ExpectAnchors(second, {0.0f, 300.0f / 2400.0f}, {1.0f, 2300.0f / 2400.0f});
    EXPECT_EQ(first->LastBannerHeight, 200.0f);
    EXPECT_EQ(second->LastBannerHeight, 200.0f);
}

TEST_F(SafeAreaPanelTest, TheBannerRefreshEventAppliesAtOnce)
{
    auto* panel = Panel<CheckBannerSafeArea>("Banner");
    Step(); // Start subscribes
    Engine::Application::SetSafeArea({0.0f, 0.0f, 1080.0f, 2400.0f});
    VornFramework::EventMgr::Instance().Raise(EventOnBannerRefresh());
    // No frame runs between the event and this check, so the handler itself has to apply the new
    // area.
    ExpectAnchors(panel, {0.0f, 0.0f}, {1.0f, 1.0f});
}
} // namespace
