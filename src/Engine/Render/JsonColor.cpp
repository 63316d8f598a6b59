/*
 * Stores colours in JSON as eight-digit hex strings and reads them back from strings or number
 * arrays, throwing on other shapes.
 */
#include "Engine/Render/JsonColor.h"

#include <fmt/core.h>

namespace Engine
{
void to_json(nlohmann::json& j, const Color& color)
{
    j = fmt::format("#{:08X}", color.ToRgba32());
}

void from_json(const nlohmann::json& j, Color& color)
{
    if (j.is_string())
    {
        auto parsed = Color::Parse(j.get<std::string>());
        if (!parsed)
            throw std::invalid_argument("not a colour: " + j.get<std::string>());
        color = *parsed;
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4)
        throw std::invalid_argument("a colour is \"#RRGGBB[AA]\" or [r, g, b, a]");
    // Array components are taken unclamped; ToRgba32 limits them when the colour is written. A
    // missing fourth value means opaque.
    color = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
             j.size() == 4 ? j[3].get<float>() : 1.0f};
}
} // namespace Engine
