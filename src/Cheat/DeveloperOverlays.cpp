/*
 * Keeps two switches, both off at the start, in one process-wide object that the setters write and
 * the getters read; nothing is drawn here.
 */
#include "Cheat/FPSShow.h"
#include "Cheat/UIRaycastShow.h"

namespace
{
struct Overlays
{
    bool fps = false;
    bool raycast = false;
};

Overlays& State()
{
    static Overlays overlays;
    return overlays;
}
} // namespace

void FPSShow::SetFPSShow(bool show)
{
    State().fps = show;
}

bool FPSShow::IsShowFPS()
{
    return State().fps;
}

void UIRaycastShow::SetUIRaycastShow(bool show)
{
    State().raycast = show;
}

bool UIRaycastShow::IsShowRaycast()
{
    return State().raycast;
}
