/*
 * Turns the safe area into anchors as fractions of the screen: on a 1000 x 2000 screen, an area
 * from y 100 to 1900 gives 0.05 to 0.95.
 */
#include "Engine/UI/SafeArea.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"

namespace Engine
{
void SafeArea::Apply()
{
    Vector2 screen = Application::ScreenSize();
    Rect area = Application::SafeArea();
    // Stored before the size check, so an empty screen is not retried each frame.
    _applied = area;
    _screen = screen;
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    RectTransform* rect = GetRectTransform();
    rect->SetAnchors({area.x / screen.x, area.y / screen.y},
                     {area.XMax() / screen.x, area.YMax() / screen.y});
    rect->SetOffsetMin(Vector2::Zero());
    rect->SetOffsetMax(Vector2::Zero());
}

void SafeArea::Update()
{
    if (!(Application::SafeArea() == _applied) || !(Application::ScreenSize() == _screen))
        Apply();
}
} // namespace Engine
