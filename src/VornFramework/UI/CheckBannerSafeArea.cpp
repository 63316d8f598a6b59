/*
 * Anchors a panel to the safe area with its bottom raised by the shared BannerHeight. Awake reads
 * that height and applies it, and Update then compares area and height with the last applied pair
 * each frame. The banner event skips the comparison and applies at once.
 */
#include "VornFramework/UI/CheckBannerSafeArea.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RectTransform.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/UI/Internal/SafeAreaAnchors.h"
#include "VornFramework/UI/UIWidgetSources.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VornFramework
{
namespace
{
// Equal within the float's precision at the size of the larger value.
bool Approximately(float a, float b)
{
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the values: near 100 it is about 0.0001. The tiny floor makes two
    // zeros equal, since the strict comparison with a tolerance of 0 would fail.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}
} // namespace

float CheckBannerSafeArea::ReadBannerHeight()
{
    if (UIWidgetSources::PlayerNoAD && UIWidgetSources::PlayerNoAD())
        return 0.0f;
    return UIWidgetSources::BannerHeightPixels ? UIWidgetSources::BannerHeightPixels() : 0.0f;
}

void CheckBannerSafeArea::Awake()
{
    Panel = Engine::MakeHandle(GetRectTransform());
    BannerHeight = ReadBannerHeight();
    Refresh();
}

void CheckBannerSafeArea::Start()
{
    EventMgr::Instance().AddListener<EventOnBannerRefresh>(this, &CheckBannerSafeArea::OnBannerRefresh);
    _subscribed = true;
}

void CheckBannerSafeArea::OnDestroy()
{
    if (_subscribed)
        EventMgr::Instance().RemoveListener<EventOnBannerRefresh>(this,
                                                                  &CheckBannerSafeArea::OnBannerRefresh);
}

void CheckBannerSafeArea::Update()
{
    Refresh();
}

void CheckBannerSafeArea::OnBannerRefresh(const EventOnBannerRefresh&)
{
    // Uses BannerHeight as it stands; the height is not read again here, so a new one must be
    // stored before the event is sent.
    ApplySafeArea(Engine::Application::SafeArea());
}

void CheckBannerSafeArea::Refresh()
{
    Engine::Rect area = Engine::Application::SafeArea();
    if (!(area == LastSafeArea) || !Approximately(BannerHeight, LastBannerHeight))
        ApplySafeArea(area);
}

void CheckBannerSafeArea::ApplySafeArea(const Engine::Rect& r)
{
    // On a screen 2000 pixels high, an area starting at y 100 with a banner of 150 puts the bottom
    // anchor at 250 / 2000 = 0.125. A failed attempt records nothing, so an outstanding change is
    // tried again next frame.
    if (!Detail::AnchorToSafeArea(Panel.Get(), r, BannerHeight))
        return;
    LastSafeArea = r;
    LastBannerHeight = BannerHeight;
}
} // namespace VornFramework
