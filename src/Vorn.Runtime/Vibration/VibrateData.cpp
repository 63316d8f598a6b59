/*
 * Builds vibration requests and turns them, along with the style and command names, into the text
 * the plugin reads.
 */
#include "Vorn.Runtime/Vibration/VibrateData.h"

#include <nlohmann/json.hpp>

namespace Vorn::Vibration
{
// The list lengths are not compared here, so the caller of a custom pattern must supply one
// intensity per duration.
VibrateData::VibrateData(std::vector<int32_t> pattern_, std::vector<int32_t> intensities_,
                         std::optional<VibrationStyle> style_)
    : style(style_ ? ToString(*style_) : ""), pattern(std::move(pattern_)),
      intensities(std::move(intensities_))
{
}

std::string VibrateData::ToJson() const
{
    // ordered_json keeps insertion order; plain nlohmann::json would sort the keys and put
    // intensities first.
    nlohmann::ordered_json json;
    json["style"] = style;
    json["pattern"] = pattern;
    json["intensities"] = intensities;
    return json.dump();
}

const char* ToString(VibrationStyle style)
{
    switch (style)
    {
    case VibrationStyle::Success:
        return "Success";
    case VibrationStyle::Warning:
        return "Warning";
    case VibrationStyle::Error:
        return "Error";
    case VibrationStyle::Light:
        return "Light";
    case VibrationStyle::Medium:
        return "Medium";
    case VibrationStyle::Heavy:
        return "Heavy";
    case VibrationStyle::Double:
        return "Double";
    case VibrationStyle::Selection:
        return "Selection";
    case VibrationStyle::Custom:
        return "Custom";
    }
    // Reached by a value that matches no case above, such as one cast from an integer.
    return "";
}

const char* ToString(VibrationCommand command)
{
    // Any command other than Vibrate is sent as "Cancel", so a new command needs its own branch.
    return command == VibrationCommand::Vibrate ? "Vibrate" : "Cancel";
}
} // namespace Vorn::Vibration
