#pragma once

// The switch of the overlay naming the UI element under the finger. The overlay itself comes with
// the developer tools; until then the switch is only kept.
class UIRaycastShow
{
public:
    static void SetUIRaycastShow(bool show);
    static bool IsShowRaycast();
};
