#include "Engine/Core/JsonMath.h"

namespace Engine
{
namespace
{
float At(const nlohmann::json& j, size_t index, float fallback)
{
    return j.size() > index ? j.at(index).get<float>() : fallback;
}
} // namespace

void to_json(nlohmann::json& j, const Vector2& v)
{
    j = nlohmann::json::array({v.x, v.y});
}

void from_json(const nlohmann::json& j, Vector2& v)
{
    if (!j.is_array() || j.size() < 2)
        throw nlohmann::json::type_error::create(302, "expected [x, y]", &j);
    v = {At(j, 0, 0.0f), At(j, 1, 0.0f)};
}

void to_json(nlohmann::json& j, const Vector3& v)
{
    j = nlohmann::json::array({v.x, v.y, v.z});
}

void from_json(const nlohmann::json& j, Vector3& v)
{
    if (!j.is_array() || j.size() < 2)
        throw nlohmann::json::type_error::create(302, "expected [x, y] or [x, y, z]", &j);
    v = {At(j, 0, 0.0f), At(j, 1, 0.0f), At(j, 2, 0.0f)};
}

void to_json(nlohmann::json& j, const Rect& r)
{
    j = nlohmann::json::array({r.x, r.y, r.width, r.height});
}

void from_json(const nlohmann::json& j, Rect& r)
{
    if (!j.is_array() || j.size() != 4)
        throw nlohmann::json::type_error::create(302, "expected [x, y, width, height]", &j);
    r = {At(j, 0, 0.0f), At(j, 1, 0.0f), At(j, 2, 0.0f), At(j, 3, 0.0f)};
}
} // namespace Engine
