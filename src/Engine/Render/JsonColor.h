#pragma once

#include "Engine/Render/Color.h"

#include <nlohmann/json.hpp>

namespace Engine
{
// A colour in JSON: "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b(, a)] with 0..1 components.
// Written back as "#RRGGBBAA".
void to_json(nlohmann::json& j, const Color& color);
void from_json(const nlohmann::json& j, Color& color);
} // namespace Engine
