#pragma once

#include "Vorn.Runtime/Vibration/VibrationStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Vibration
{
// One vibration request as the plugin reads it: {"style": ..., "pattern": [...], "intensities":
// [...]}, keys in that order. Presets carry their style's name and two empty lists; a custom
// pattern carries one intensity per duration.
struct VibrateData
{
    std::string style;
    std::vector<int32_t> pattern;
    std::vector<int32_t> intensities;

    // No style gives an empty style name.
    VibrateData(std::vector<int32_t> pattern_, std::vector<int32_t> intensities_,
                std::optional<VibrationStyle> style_);

    std::string ToJson() const;
};
} // namespace Vorn::Vibration
