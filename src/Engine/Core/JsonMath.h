#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector3.h"

#include <nlohmann/json.hpp>

// JSON forms of the math types, for component readers: vectors are arrays ([x, y], [x, y, z]),
// rectangles [x, y, width, height]. A Vector3 read from [x, y] gets z = 0.
namespace Engine
{
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);
} // namespace Engine
