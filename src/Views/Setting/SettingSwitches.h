#pragma once

#include "GameServices/AppAnalyticsEnums.h"

namespace VornFramework
{
class BtnToggle;
}

// The player's switches as the settings popup and the pause dialog share them: each shows its
// stored setting and, when changed, applies it, stores it and reports it with its source.
class SettingSwitches
{
public:
    enum class ESwitch
    {
        Music,
        Sound,
        Vibration,
        // Stored and handed to the push service; not reported.
        Notification,
    };

    static bool IsOn(ESwitch which);
    static void Change(ESwitch which, bool on, VornFramework::ESettingSource source);
    // Shows the stored state and binds the change; a missing toggle is skipped.
    static void Bind(VornFramework::BtnToggle* toggle, ESwitch which, VornFramework::ESettingSource source);
    // Shows the stored state again, reporting nothing.
    static void Refresh(VornFramework::BtnToggle* toggle, ESwitch which);
};
