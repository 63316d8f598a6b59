/*
 * Polls the screen's safe area each frame and re-anchors the panel when it differs from the last
 * one applied.
 */
#include "VornFramework/UI/CheckSafeArea.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RectTransform.h"
#include "VornFramework/UI/Internal/SafeAreaAnchors.h"

namespace VornFramework
{
void CheckSafeArea::Awake()
{
    Panel = Engine::MakeHandle(GetRectTransform());
    Refresh();
}

void CheckSafeArea::Update()
{
    Refresh();
}

void CheckSafeArea::Refresh()
{
    Engine::Rect area = Engine::Application::SafeArea();
    if (!(area == LastSafeArea))
        ApplySafeArea(area);
}

void CheckSafeArea::ApplySafeArea(const Engine::Rect& r)
{
    // The area is remembered only on success, so one that met a screen of no size is retried next
    // frame.
    if (Detail::AnchorToSafeArea(Panel.Get(), r, 0.0f))
        LastSafeArea = r;
}
} // namespace VornFramework
