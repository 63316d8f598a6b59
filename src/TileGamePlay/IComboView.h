#pragma once

#include <cstdint>
#include <string_view>

namespace TileGamePlay
{
// The combo display: title with the rank sprite and count, countdown bar, cheer sound.
class IComboView
{
public:
    virtual ~IComboView() = default;
    // A new step: its rank sprite at native size, and the countdown bar shown.
    virtual void ShowComboStep(int32_t combo) = 0;
    // Title back at its rest, count text, rise and fade animation (the previous one stopped).
    virtual void PlayComboTitle(int32_t combo) = 0;
    virtual void SetFill(float fill) = 0;
    virtual void HideBar() = 0;
    // Title and bar fully transparent.
    virtual void HideAll() = 0;
    virtual void PlaySound(std::string_view clip) = 0;
};
} // namespace TileGamePlay
