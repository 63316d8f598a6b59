#pragma once

// The frame-rate overlay's switch. The overlay itself comes with the developer tools; until then
// the switch is only kept.
class FPSShow
{
public:
    static void SetFPSShow(bool show);
    static bool IsShowFPS();
};
